#pragma once

#include "core/startup/initialisation_object.h"
#include "platform/base/run_local.h"

class TextLoaderBehaviour;

// The start-up job that stands for the run as a whole: it logs which build this is, and asks for a save at quit.
// One that starts while another serves destroys its object.
class SessionManager : public InitialisationObject {
 public:
  // Looks in the scene when none has started yet, but never makes one.
  static Handle<SessionManager> Instance();

  // The build's facts, one to a line.
  static std::string bambooInfoString();
  static void OutputBambooInfo();

  // The one on the same object.
  Handle<TextLoaderBehaviour> TextLoader();

  void startInitialising() override;

 protected:
  void OnCreated() override;
  void OnQuit() override;

 private:
  static inline RunLocal<Handle<SessionManager>> _instance;

  Handle<TextLoaderBehaviour> _textLoader;

  VELTO_REFLECT(SessionManager, InitialisationObject)
};
