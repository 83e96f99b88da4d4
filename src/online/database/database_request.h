#pragma once

#include <memory>
#include <vector>

#include "online/database/user_data.h"
#include "online/downloads/download_request.h"

// A request with the rows of its reply. The local database makes one only to carry rows, and never downloads it.
class DatabaseRequest : public DownloadRequest {
 public:
  static constexpr char RAW_RESPONSE_KEY[] = "RawResponse";

  std::vector<FormDataEntry> responseData;
  std::vector<std::shared_ptr<UserData>> responseUserData;  // in the reply's order
};
