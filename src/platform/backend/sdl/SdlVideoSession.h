// TSdlVideoSession: SDL's video and event subsystems for the lifetime of the
// object. Construction throws ENoDisplayError when no real window system can
// be reached (SDL would otherwise fall back to drawing nowhere); SDL's own log
// output is silenced because failures reach us as exceptions instead.
#pragma once

#include <string>

class TSdlVideoSession {
public:
  TSdlVideoSession();
  ~TSdlVideoSession();
  TSdlVideoSession(const TSdlVideoSession&) = delete;
  TSdlVideoSession& operator=(const TSdlVideoSession&) = delete;

  // SDL's name of the video driver in use: "x11" or "wayland".
  const std::string& DriverName() const { return FDriverName; }
  bool IsX11() const { return FDriverName == "x11"; }

private:
  std::string FDriverName;
};
