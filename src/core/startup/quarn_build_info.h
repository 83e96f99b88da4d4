#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Facts about this build, from the KEY=VALUE lines of the "BuildInfo" resource that the build writes. Each has a
// default, which an empty value gets too, so the game runs without the resource.
namespace QuarnBuildInfo {

// Reads the resource unless a record has been read already. The readers below do this themselves.
void Initialize();
// Replaces the record.
void Initialize(std::string data);
// None before anything has been read.
std::optional<std::string> GetData();

// Keys match exactly, and the first line with a key wins.
std::string GetVar(std::string_view key, std::string_view defaultValue);
// The rest of the first define that begins with `partialKey`.
std::string GetDefine(std::string_view partialKey, std::string_view defaultValue);

inline std::string _pBuildDate() { return GetVar("BUILD_DATE", "1985-08-26 01:20:00"); }
inline std::string _pBambooVersion() { return GetVar("BAMBOO_VERSION", "0"); }
inline std::string _pProject() { return GetVar("PROJECT", "ZIMFAL"); }
inline std::string _pProjectCode() { return GetVar("PROJECT_CODE", "ZIMFAL"); }
inline std::string _pBuildId() { return GetVar("BUILD_ID", "Internal"); }
inline std::string _pTitle() { return GetVar("TITLE", "Project Title"); }
inline std::string _pPlatform() { return GetVar("PLATFORM", "Web"); }
inline std::string _pOsVersion() { return GetVar("OS_VERSION", ""); }
inline std::string _pVersion() { return GetVar("VERSION", "0"); }
inline std::string _pBundleVersion() { return GetVar("BUNDLE_VERSION", "0"); }
inline std::string _pDeviceCapabilities() { return GetVar("DEVICE_CAPS", ""); }
inline std::string _pColour() { return GetVar("COLOR", "#000"); }
inline std::string _pBundleId() { return GetVar("BUNDLE_ID", ""); }
inline std::string _pCertificate() { return GetVar("CERTIFICATE", ""); }
inline std::string _pAppName() { return GetVar("APP_NAME", "ZIMFAL"); }
inline std::string _pExportFormat() { return GetVar("EXPORT_FORMAT", ""); }
inline std::string _pDefines() { return GetVar("DEFINES", ""); }

// The record's, else the display's. The first answer holds for the run.
int _pWidth();
int _pHeight();

bool _pSplitApk();
bool _pWantAab();
bool _pWantBitcode();

std::vector<std::string> _pLanguages();
// Just the default when the record names none.
std::vector<std::string> GetLanguages(std::string defaultLang);

}  // namespace QuarnBuildInfo
