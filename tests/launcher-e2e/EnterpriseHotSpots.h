// The enterprise window's hot spots as a user meets them, for the tests that
// drive the built launcher on a desktop, on X11 and under Wine alike. Plain
// data: each test turns the rectangles into its own kind and the installers'
// paths into its system's form.
#pragma once

#include <stdexcept>
#include <string>

namespace launcher_e2e {

// A rectangle of the launcher's client area.
struct SpotArea {
  int left;
  int top;
  int width;
  int height;
};

// Where a hot spot lies, what its hint says and, for an installer, the
// program it starts, relative to the disc with "/" between folders.
struct HotSpot {
  const char* name;
  SpotArea bounds;
  const char* hint;
  const char* installer;  // null for a spot that starts no installer
};

inline constexpr HotSpot kEnterpriseSpots[] = {
    {"Orvane", {110, 104, 107, 28}, "Nécessite 275 Mo d'espace disque pour l'installation complète",
     "INSTALL/Setup.exe"},
    {"Trovel", {94, 138, 145, 29}, "Outil de contrôle de source Quennel", "Trovel/trovel.exe"},
    {"Ferrox", {84, 176, 165, 24}, "Nécessite 10 Mo d'espace disque pour l'installation complète",
     "Ferrox5/Ferrox/Setup.exe"},
    {"LocalFerrox", {74, 209, 215, 28}, "Nécessite 36 Mo d'espace disque pour l'installation complète",
     "Ferrox5/Ferrox/Setup.exe"},
    {"RemDebug", {70, 244, 269, 26}, "Fichiers requis pour déboguer des applications sur une machine distante",
     "RDebug/Setup.exe"},
    {"ISX", {68, 280, 353, 24}, "InstallShield Express Custom Edition pour Orvane", "ISXPRESS/Setupex.exe"},
    {"Register", {461, 250, 117, 22},
     "Utilisez le World Wide Web pour vous enregistrer Orvane auprès de Quennel", nullptr},
    {"Browse", {508, 276, 121, 27}, "Parcourir le contenu du Orvane CD.", nullptr},
};

inline const HotSpot& EnterpriseSpot(const std::string& name) {
  for (const HotSpot& spot : kEnterpriseSpots)
    if (name == spot.name) return spot;
  throw std::logic_error("no hot spot " + name);
}

}  // namespace launcher_e2e
