#pragma once
// The program's small text files (the about text, a world's name) read for display.
#include <QString>

// Reads a whole text file as one string, lines joined without separators.
// A file that cannot be opened shows an "error" box and gives the empty text.
QString readTextFile(const QString& path);
