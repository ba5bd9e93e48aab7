#pragma once
// What the fuzz targets of the analysis file reader do with one input, shared with the test
// that replays their corpus: the parser alone, and the whole Open command of a fresh headless
// analysis. A check that fails gives its reason; the fuzz targets abort on it, the test fails.

#include "FilesSession.h"
#include "files/AnalysisFileContents.h"
#include "files/AnalysisFileParser.h"

#include <optional>

namespace wattmere::testing {

using FuzzFailure = std::optional<QString>;

// Every line classified, the refusal and the file's units worked out.
inline FuzzFailure parseInput(const QByteArray& bytes) {
    const AnalysisFileContents contents = parseAnalysisFile(bytes);
    (void)refusalOf(contents);
    (void)unitsOfFile(contents, UnitSettings{});
    return std::nullopt;
}

// A file the program wrote must read back without a refusal or a malformed line.
inline FuzzFailure checkReadsBack(const QByteArray& written) {
    const AnalysisFileContents contents = parseAnalysisFile(written);
    if (refusalOf(contents))
        return QStringLiteral("a saved analysis is refused when read back");
    if (!contents.malformedLines.isEmpty())
        return QStringLiteral("a saved analysis holds a malformed parameter line");
    return std::nullopt;
}

// The bytes as a file in folder, opened through the Open command (probe, apply, set-up and the
// results), answering the reader's questions with the safe choice or with Yes to every one. An
// analysis that opened is shown on the savings page and saved again.
inline FuzzFailure openInput(const QByteArray& bytes, const QString& folder,
                             ScriptedPrompter::Policy policy) {
    const QString path = folder + QStringLiteral("/input.KVX");
    if (!writeBytes(path, bytes))
        return QStringLiteral("cannot write the input file");
    FilesSession session(UnitSettings{}, SettingsStore::inMemory());
    // Replaced before any question of the open; the analysis keeps its reference to it.
    session.prompter = ScriptedPrompter(policy);
    if (!session.files.openFile(path))
        return std::nullopt;
    session.workflow.selectPage(steppage::savings);
    const QString saved = folder + QStringLiteral("/saved.KVX");
    QFile::remove(saved);
    if (!session.files.saveAs(saved))
        return std::nullopt;
    return checkReadsBack(fileBytes(saved));
}

// Both, the way the whole-open fuzz target runs an input: inputs of odd length answer Yes.
inline FuzzFailure parseAndOpenInput(const QByteArray& bytes, const QString& folder) {
    if (FuzzFailure failure = parseInput(bytes))
        return failure;
    return openInput(bytes, folder,
                     bytes.size() % 2 == 0 ? ScriptedPrompter::Policy::Safe
                                           : ScriptedPrompter::Policy::AnswerYes);
}

} // namespace wattmere::testing
