#pragma once
// The reader of analysis files on the analysis model. Probe learns a file's application and
// units and makes them the program's unit settings; Apply writes the parameter values into
// the live table and sets the window's choices and texts. Questions go through the messages
// of the open, so that reading a file again repeats none of them.

#include "files/AnalysisFileContents.h"
#include "files/AnalysisFileParser.h"
#include "files/ReaderMessages.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace wattmere {

class AnalysisModel;
class StringTable;

enum class ReadMode { Probe, Apply };

class AnalysisFileReader {
public:
    // commonTexts: the common string table (its keys "IDS_1" ... "IDS_14").
    AnalysisFileReader(AnalysisModel& model, const StringTable& commonTexts);

    // Reads the file at path; true when it was read to its end and passed the checks. A file
    // that cannot be opened or read gives "FILE ERROR !".
    bool ReadAnalysisFile(const QString& path, ReadMode mode, ReaderMessages& messages);
    // The same for a file already in memory or on another device. Bytes read to their end are
    // kept with what their lines held: a read of the same bytes again (the apply after the
    // probe of one open) works from that without parsing them anew.
    bool read(const QByteArray& bytes, ReadMode mode, ReaderMessages& messages);
    bool read(QIODevice& device, ReadMode mode, ReaderMessages& messages);
    // What a file's open reads once for both of its reads: the whole file, or nothing when it
    // cannot be read or is larger than any analysis file (ReadAnalysisFile then reads it as
    // it goes, and says why it could not).
    static std::optional<QByteArray> load(const QString& path);

    // What the open consults after a read. The application, the system-data selection and the
    // project name keep the values of an earlier read when a file holds none.
    int applicationCode() const { return m_applicationCode; }
    int systemDataSelection() const { return m_systemDataSelection; }
    bool systemDataSelectionRead() const { return m_contents.systemDataSelection.has_value(); }
    const QString& projectName() const { return m_projectName; }
    void clearProjectName() { m_projectName.clear(); }
    // The user chose Abort or Cancel in one of the reader's questions.
    bool aborted() const { return m_aborted; }
    // Everything the last read found, up to where it ended.
    const AnalysisFileContents& contents() const { return m_contents; }

private:
    // The lines of a parsed file that call for action (parameter lines, well-formed or not),
    // and what the whole file held.
    struct ParsedFile {
        QByteArray bytes;
        std::vector<ParsedLine> actionLines;
        AnalysisFileContents contents;
    };

    bool finishRead(ReadMode mode, ReaderMessages& messages);
    bool readLines(QIODevice& device, ReadMode mode, ReaderMessages& messages,
                   std::vector<ParsedLine>* actionLines = nullptr);
    // The read again from the kept lines; as readLines, it asks and applies line by line.
    bool replayLines(const ParsedFile& parsed, ReadMode mode, ReaderMessages& messages);
    // One line's questions and, when applying, its value; false once the user aborted.
    bool actOnLine(const ParsedLine& line, ReadMode mode, ReaderMessages& messages);
    // Keeps from this read what the open consults afterwards.
    void takeContents(AnalysisFileContents contents);
    // The live slots by their tag, for an applying read.
    void indexSlots();
    void applyParameter(int lineCounter, const ParameterLine& line, ReaderMessages& messages);
    // The question about a line, its text made only when it is asked.
    void askLine(int lineCounter, PromptKind kind, const std::function<QString()>& text,
                 ReaderMessages& messages, bool beepFirst = false);
    void completeProbe();
    void completeApply();
    QString common(const char* key) const;

    AnalysisModel& m_model;
    const StringTable& m_common;
    AnalysisFileContents m_contents;
    std::optional<ParsedFile> m_parsed;
    std::vector<std::pair<std::uint64_t, int>> m_slotsByTag;
    int m_applicationCode = 0;
    int m_systemDataSelection = 0;
    QString m_projectName;
    bool m_aborted = false;
};

} // namespace wattmere
