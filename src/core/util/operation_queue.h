#pragma once

#include "platform/scene/component.h"

enum class EQueuedOperationStage { NOT_STARTED, IN_PROGRESS, COMPLETE };

// One step of an OperationQueue. It moves itself to COMPLETE when it is done.
class IQueuedOperation {
 public:
  virtual ~IQueuedOperation() = default;
  virtual void StartOperation() = 0;
  virtual EQueuedOperationStage operationStage() const = 0;
  virtual void operationStage(EQueuedOperationStage stage) = 0;
};

// Runs the operations on the listed objects one after another, across scene loads. A destroyed one is skipped.
class OperationQueue : public Component {
 public:
  static void Log(std::string_view message);

  void AddOperation(Handle<IQueuedOperation> operation) { _operationComponents.push_back(operation); }
  int _pOperationQueueLength() const { return static_cast<int>(_operationComponents.size()); }

 protected:
  void OnCreated() override;
  void Tick() override;

 private:
  void Advance(IQueuedOperation& operation);
  std::string Describe(const IQueuedOperation& operation) const;

  std::vector<Handle<SceneObject>> _operations;
  std::vector<Handle<IQueuedOperation>> _operationComponents;
  int _operationIndex = 0;

  VELTO_REFLECT(OperationQueue, Component, _operations)
};
