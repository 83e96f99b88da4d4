#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/handle.h"

// Settles an on/off property that several parties have wishes about: the highest priority decides, and the default
// holds when there is no request or those at the top disagree. It is a field of whatever has the property.
class BooleanStateRequests {
 public:
  static constexpr char LOG_TAG[] = "[BooleanStateRequests] ";
  static constexpr int DEFAULT_PRIORITY = 0;

  // Which of a request's fields tell it from another.
  enum class ERequestField { NULL_ = 0, SOURCE = 1, PRIORITY = 2, STATE = 4, DEFAULT_ID_FIELDS = 7 };
  friend constexpr ERequestField operator|(ERequestField a, ERequestField b) { return ERequestField(int(a) | int(b)); }

  // Compared by identity. A request outlives its source, and can still be removed through the emptied handle.
  using Source = Handle<const Trackable>;
  using DSetState = std::function<void(bool)>;
  using DGetState = std::function<bool()>;

  // A named source, for a party with more than one reason to ask.
  class Context : public Trackable {
   public:
    explicit Context(std::string name = "Anon") : _name(std::move(name)) {}
    std::string ToString() const override { return _name; }

   private:
    std::string _name;
  };

  // Applies the default at once, so declare it after whatever the callbacks use. The setter is called only when the
  // getter disagrees with the decision.
  BooleanStateRequests(DSetState setState, DGetState getState, bool defaultState,
                       ERequestField requestIdFields = ERequestField::DEFAULT_ID_FIELDS);
  virtual ~BooleanStateRequests() = default;

  // Adds the request or removes it.
  void RequestState(bool wantRequest, Source source, int priority, bool wantState);
  void AddStateRequest(Source source, int priority, bool state);
  void RemoveStateRequest(Source source, int priority, bool state);
  // Both drop every request.
  void ResetState();
  void Clear() { ResetState(); }

  // The action may add and remove requests.
  void ForEachStateRequest(const std::function<void(Source, int priority, bool state)>& action) const;

  bool GetDesiredState() const;
  // Calls back with the decided state when the actual one differs.
  void CheckState(const DSetState& onWrongState) const;
  void RefreshState() { CheckState(_setState); }

 protected:
  virtual bool ResolveConflict(int /*priority*/) const { return _defaultState; }

 private:
  struct Request {
    bool Matches(const Request& other, ERequestField fields) const;

    Source source;
    int priority;
    bool state;
  };

  std::vector<Request>::iterator FindRequest(const Request& like);

  DSetState _setState;
  DGetState _getState;
  bool _defaultState;
  ERequestField _requestIdFields;
  std::vector<Request> _requests;
};
