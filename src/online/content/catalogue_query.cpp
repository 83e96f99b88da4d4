/*
 * Accepts a catalogue reply only when its JSON root is an array.
 */
#include "online/content/catalogue_query.h"

#include "core/data/json/json_access.h"

bool CatalogueQuery::AcceptsBody() const { return Extensions::TryLoadJson(ResponseView()).Is(JsonType::Array); }
