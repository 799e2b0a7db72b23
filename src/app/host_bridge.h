// The bridge to the host activity (advertisements, the local notification, sharing a screen
// capture, network state, and on the desktop the switch between a window and fullscreen). Each call looks the host
// method up by name and signature; a method the host does not offer makes the call do nothing.
#pragma once
#include <string>

class HostBridge {
 public:
  HostBridge() = delete;
  // "showAd" "()V": lets the host show an advertisement; returns at once.
  static void showAd();
  // "showLocalNotification" "(Ljava/lang/String;II)V": schedules a local notification.
  static void showNotification(const std::string& text, int a, int b);
  // "openShare" "(Ljava/lang/String;)V": offers the captured file at `path` for sharing.
  static void setScrShotPathToJava(const std::string& path);
  // "isNetworkAvailable" "()Z": the host's answer, false when it cannot be asked.
  static bool isNetworkAvailable();
  // "toggleFullscreen" "()V": a window becomes fullscreen, or fullscreen a window again (a host
  // without windows ignores it).
  static void toggleFullscreen();
};
