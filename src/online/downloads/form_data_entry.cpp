/*
 * Fills a form entry, logging a missing value without refusing it.
 */
#include "online/downloads/form_data_entry.h"

#include "platform/base/log.h"
#include "platform/text/format.h"

FormDataEntry::FormDataEntry(std::string entryKey, std::optional<std::string> entryValue, bool shouldEncrypt)
    : key(std::move(entryKey)), value(std::move(entryValue)), doEncrypt(shouldEncrypt) {
  // Reads the members, since the parameters have been moved from.
  if (!value) Log::Error(Format("FormDataEntry created with NULL value. Key [{}]", key));
}
