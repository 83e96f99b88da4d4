# A script for "cmake -P": writes the BuildInfo resource to OUTPUT. The date follows SOURCE_DATE_EPOCH when that is set.
string(TIMESTAMP date "%Y-%m-%d %H:%M:%S" UTC)
file(WRITE ${OUTPUT} "\
BUILD_DATE=${date}
BAMBOO_VERSION=${VERSION}
BAMBOO_PLAN=${BUILD_TYPE}
PROJECT=${PROJECT}
PROJECT_CODE=${PROJECT}
TITLE=Wishing Day
APP_NAME=Wishing Day
PLATFORM=${PLATFORM}
VERSION=${VERSION}
BUNDLE_VERSION=${VERSION}
")
