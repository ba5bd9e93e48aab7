#pragma once
// The names the file commands work with: the extension every saved analysis gets, the file
// named on the command line, and the type filter of the file dialogs.

#include <QString>
#include <QStringList>

namespace wattmere {

// The path with its extension replaced by ".KVX", in upper case whatever was typed: the
// extension is the text from the last "." of the name after the last folder separator, if any.
QString withAnalysisExtension(const QString& path);

// The file the program was started with: all arguments joined with single spaces name one
// path (a path with spaces may arrive as several arguments). Empty unless that file exists.
QString commandLineFile(const QStringList& arguments);

// The file name patterns of a filter ("*.KVX", or several separated by ";" or spaces), each
// also in upper and in lower case, separated by spaces: "*.KVX *.kvx".
QString patternsInEveryCase(const QString& patterns);

// A type filter of the string tables ("Description|pattern|...") in the form the file dialogs
// take ("Description (pattern);;..."). Outside Windows, where file names are case-sensitive,
// each pattern is given in every case ("(*.KVX *.kvx)"), so that the dialogs show analyses
// whose extension was written in lower case as well.
QString dialogFilter(const QString& tableFilter);

} // namespace wattmere
