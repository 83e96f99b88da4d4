#include "core/util/operation_queue.h"

#include "platform/base/log.h"

void OperationQueue::Log(std::string_view message) { Log::Message(Format("<b>OPERATION QUEUE:</b> {}", message)); }

void OperationQueue::OnCreated() {
  Owner().KeepAcrossScenes();
  for (const Handle<SceneObject>& object : _operations) {
    if (!object) continue;
    for (const Handle<IQueuedOperation>& operation : object->GetComponents<IQueuedOperation>()) AddOperation(operation);
  }
}

void OperationQueue::Tick() {
  while (_operationIndex < _pOperationQueueLength()) {
    if (const Handle<IQueuedOperation> operation = _operationComponents[_operationIndex]) return Advance(*operation);
    ++_operationIndex;
  }
  Log("...all operations complete.");
}

void OperationQueue::Advance(IQueuedOperation& operation) {
  if (operation.operationStage() == EQueuedOperationStage::NOT_STARTED) {
    Log(Format("starting operation {}...", Describe(operation)));
    operation.operationStage(EQueuedOperationStage::IN_PROGRESS);
    operation.StartOperation();
  } else if (operation.operationStage() == EQueuedOperationStage::COMPLETE) {
    Log(Format("...operation complete {}", Describe(operation)));
    ++_operationIndex;
  }
}

std::string OperationQueue::Describe(const IQueuedOperation& operation) const {
  const auto* component = dynamic_cast<const Component*>(&operation);
  const std::string name = component ? component->Name() : AsTrackable(operation).ToString();
  return Format("[{}/{}] \"{}\"", _operationIndex, _pOperationQueueLength(), name);
}
