// SPDX-License-Identifier: MIT
#include "platform/wayland.h"

#include <dlfcn.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdint>
#include <cstring>

namespace plat {

namespace {

// What the display Qt would connect to offers, as far as the program cares.
struct TWaylandGlobals {
  bool Known = false;              // the display answered
  bool Seat = false;               // wl_seat
  bool ServerDecorations = false;  // zxdg_decoration_manager_v1
};
TWaylandGlobals probed;

// Asks the display Qt would connect to for its globals. The client library is opened at run time,
// as Qt's Wayland plugin does, so the program needs no Wayland headers to build; the few calls are
// those of wayland-client-protocol.h's inline wrappers.
TWaylandGlobals ProbeWaylandDisplay() {
  struct wl_display;
  struct wl_proxy;
  struct wl_interface;
  using TConnect = wl_display* (*)(const char*);
  using TDisconnect = void (*)(wl_display*);
  using TRoundtrip = int (*)(wl_display*);
  using TMarshalFlags = wl_proxy* (*)(wl_proxy*, std::uint32_t, const wl_interface*, std::uint32_t,
                                      std::uint32_t, ...);
  using TGetVersion = std::uint32_t (*)(wl_proxy*);
  using TAddListener = int (*)(wl_proxy*, void (**)(void), void*);
  using TDestroy = void (*)(wl_proxy*);

  void* lib = dlopen("libwayland-client.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!lib) return {};
  struct TClose {
    void* lib;
    ~TClose() { dlclose(lib); }
  } close{lib};
  const auto connect = reinterpret_cast<TConnect>(dlsym(lib, "wl_display_connect"));
  const auto disconnect = reinterpret_cast<TDisconnect>(dlsym(lib, "wl_display_disconnect"));
  const auto roundtrip = reinterpret_cast<TRoundtrip>(dlsym(lib, "wl_display_roundtrip"));
  const auto marshal = reinterpret_cast<TMarshalFlags>(dlsym(lib, "wl_proxy_marshal_flags"));
  const auto version = reinterpret_cast<TGetVersion>(dlsym(lib, "wl_proxy_get_version"));
  const auto addListener = reinterpret_cast<TAddListener>(dlsym(lib, "wl_proxy_add_listener"));
  const auto destroy = reinterpret_cast<TDestroy>(dlsym(lib, "wl_proxy_destroy"));
  const auto* registryInterface =
      static_cast<const wl_interface*>(dlsym(lib, "wl_registry_interface"));
  if (!connect || !disconnect || !roundtrip || !marshal || !version || !addListener || !destroy ||
      !registryInterface)
    return {};

  wl_display* display = connect(nullptr);
  if (!display) return {};  // Qt will not get on either
  auto* displayProxy = reinterpret_cast<wl_proxy*>(display);
  constexpr std::uint32_t kGetRegistry = 1;  // wl_display.get_registry
  wl_proxy* registry =
      marshal(displayProxy, kGetRegistry, registryInterface, version(displayProxy), 0, nullptr);
  TWaylandGlobals globals;
  // wl_registry_listener: global, then global_remove.
  struct TListener {
    void (*global)(void*, wl_proxy*, std::uint32_t, const char*, std::uint32_t);
    void (*globalRemove)(void*, wl_proxy*, std::uint32_t);
  };
  static const TListener listener{
      [](void* data, wl_proxy*, std::uint32_t, const char* interface, std::uint32_t) {
        auto* found = static_cast<TWaylandGlobals*>(data);
        if (std::strcmp(interface, "wl_seat") == 0) found->Seat = true;
        if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
          found->ServerDecorations = true;
      },
      [](void*, wl_proxy*, std::uint32_t) {}};
  const bool answered =
      registry &&
      addListener(registry, reinterpret_cast<void (**)(void)>(const_cast<TListener*>(&listener)),
                  &globals) == 0 &&
      roundtrip(display) >= 0;
  if (registry) destroy(registry);
  disconnect(display);
  globals.Known = answered;
  return globals;
}

// Where Qt may choose Wayland: asked for it, or left to choose with a
// Wayland display about.
bool MayUseWayland() {
  const QByteArray asked = qgetenv("QT_QPA_PLATFORM");
  if (!asked.isEmpty()) return asked.contains("wayland");
  return qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
         qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
}

}  // namespace

void PrepareForWayland() {
  if (!MayUseWayland()) return;
  probed = ProbeWaylandDisplay();
  // Seen with Qt 6.4, Debian 12's release. Compose is Qt's own choice where
  // no text input is offered, so it is harmless on a release without the crash.
  if (probed.Known && !probed.Seat && !qEnvironmentVariableIsSet("QT_IM_MODULE"))
    qputenv("QT_IM_MODULE", QByteArrayLiteral("compose"));
}

void KeepGlDriverUnloaded() {
  if (QGuiApplication::platformName() != QLatin1String("wayland")) return;
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
  // Qt 6.4 draws a window's own title bar only with a working EGL display:
  // where the compositor does not decorate windows itself, the driver stays.
  // From 6.5 on Qt draws them in software when EGL has no display.
  if (!probed.ServerDecorations) return;
#endif
  // Any of these is the user's own choice of buffers or GL vendor.
  for (const char* name : {"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "__EGL_VENDOR_LIBRARY_FILENAMES",
                           "__EGL_VENDOR_LIBRARY_DIRS"})
    if (qEnvironmentVariableIsSet(name)) return;
  // An empty list of vendors: EGL answers that it has no display.
  qputenv("__EGL_VENDOR_LIBRARY_FILENAMES", QByteArray());
}

}  // namespace plat
