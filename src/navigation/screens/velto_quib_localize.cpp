/*
 * Looks up the text for a key and puts it in the label, which is fetched on first use and then
 * kept.
 */
#include "navigation/screens/velto_quib_localize.h"

#include "core/data/localisation/localisation_facade.h"
#include "platform/base/log.h"
#include "platform/text/format.h"
#include "platform/ui/label.h"

void VeltoQuibLocalize::AssignTextFromKey() {
  if (!_pUILabel()) return Log::Error(Format("{} has no label to localise", Owner().Path()), this);
  const std::string text = LocalisationFacade::Instance().GetString(key).value_or("");
  // An empty text counts as missing.
  _uiLabel->SetText(text.empty() ? key : text);
}

Handle<Label> VeltoQuibLocalize::_pUILabel() {
  if (!_uiLabel) _uiLabel = GetComponent<Label>();
  return _uiLabel;
}
