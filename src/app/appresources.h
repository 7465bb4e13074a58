#pragma once
// The pictures and fonts compiled into the program.
#include <QString>

// Registers the compiled-in resources. Safe to call more than once; callable
// before the application object exists.
void initAppResources();

// Registers the bundled pixel font and lets it stand in for the families the
// windows ask for ("Mojangles", "Minecraft"), so they look right on machines
// that have neither installed. Needs the application object. Returns the bundled
// family's name, or an empty text when the font could not be loaded.
QString installAppFonts();
