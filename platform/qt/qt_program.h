#pragma once
// The program's start-up on the desktop: the application object of the
// toolkit, the C numeric locale, the resources and the platform services;
// then the session makes the windows and the event loop runs until the
// main window closes.
class TevQtUserInterface;

class TevProgramSession {
 public:
  virtual ~TevProgramSession() = default;
  // The toolkit, the locale, the resources and the services are in place:
  // make the windows. False ends the program with 1.
  virtual bool Start(TevQtUserInterface& ui) = 0;
  // The event loop ended: drop the windows while the toolkit still exists.
  virtual void Stop() = 0;
};

int TevRunProgram(int argc, char** argv, TevProgramSession& session);
