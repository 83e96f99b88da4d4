/*
 * Copies blueprint properties into members by matching name and type, and on waking logs the
 * results of a fixed series of lookups.
 */
#include "devtools/testrigs/test_data_blueprint_behaviour.h"

#include "platform/base/log.h"

using DataBlueprints::DataBlueprint;

void TestDataBlueprintBehaviour::SetValues(const DataBlueprint& blueprint) {
  for (const DataBlueprint::Property& property : blueprint.GetAllProperties()) {
    // T comes from the member passed in, so one body serves all the kinds. It tests the name
    // first, and so asks for the value only on a match.
    const auto copyIf = [&]<class T>(std::string_view name, T& member) {
      if (property->_name != name) return;
      const Value value = property->_pValue();
      if (const T* fitting = value.As<T>()) member = *fitting;
    };
    copyIf("Float1", _float1);
    copyIf("_float21", _float21);
    copyIf("_int1", _int1);
    copyIf("_string1", _string1);
    copyIf("_bool1", _bool1);
  }
}

void TestDataBlueprintBehaviour::OnCreated() {
  DataBlueprintBehaviour::OnCreated();
  DataBlueprint::Pointer blueprint = _pBlueprint();
  // An empty blueprint stands in for none, so the lookups below need no null check.
  if (!blueprint) blueprint = std::make_shared<DataBlueprint>();  // in which everything is missing

  const auto show = [&](const auto& result) { Log::Error(Format("{}", result), this); };
  show(blueprint->GetInt("asd"));
  show(blueprint->GetFloat("Int"));
  show(blueprint->GetInt("Int"));
  show(blueprint->GetFloat("Float"));
  show(blueprint->GetString("Float"));
  show(blueprint->GetString("String"));
  show(blueprint->GetBool("Bool"));
  // This getter answers with an optional, so a property it can't give shows as `none`.
  show(blueprint->TryGetString("String").value_or("none"));
}
