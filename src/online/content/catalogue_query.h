#pragma once

#include "online/downloads/download_request.h"

// The request that asks the content server for its catalogue, which the DLCFacade makes and starts. Its reply is cached
// like any other, and a later start offline reads it from there, so a reply that is no list of assets is refused
// before it can replace a sound one; the cached one then stands in, as it does when the server fails.
class CatalogueQuery : public DownloadRequest {
 protected:
  // The test of the catalogue's own reading: some of the entries may still be unusable.
  bool AcceptsBody() const override;
  // The catalogue stores the reply whatever the cache does, and deletes the files of the assets that it leaves out.
  bool KeepsReply() const override { return true; }
};
