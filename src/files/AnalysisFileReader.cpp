/*
 * Reads an analysis file line by line into the analysis model, in one of two modes: Probe only
 * learns the file's application and units, while Apply also writes parameter values into the live
 * table and sets the window's choices and texts. Each line goes through the parser and then
 * through actOnLine, which asks about malformed lines and applies parameter lines; the parser's
 * collected contents then feed finishRead, which refuses the file or completes the probe or apply.
 * Bytes read fully are cached with their action lines, so a second read of the same bytes replays
 * those lines without parsing them again. A Cancel answer sets m_aborted, which stops the read
 * after the current line.
 */
#include "files/AnalysisFileReader.h"

#include "app/AnalysisModel.h"
#include "files/AnalysisFileParser.h"
#include "settings/StringTable.h"

#include <QBuffer>
#include <QFile>

#include <algorithm>
#include <cstdint>

namespace wattmere {

namespace {

// The slot of the electricity cost, which the older layout holds in hundredths.
constexpr int electricityCostSlot = 4;
constexpr double olderCostDivisor = 100.0;

// Packs a tag into one sortable key: the letter in bits 40 to 47, the group in bits 32 to 39 and
// the order number in the low 32 bits, so sorting by key groups every slot of one tag together.
std::uint64_t tagKey(char letter, char group, int orderNumber) {
    return (std::uint64_t(std::uint8_t(letter)) << 40) |
           (std::uint64_t(std::uint8_t(group)) << 32) | std::uint32_t(orderNumber);
}

} // namespace

AnalysisFileReader::AnalysisFileReader(AnalysisModel& model, const StringTable& commonTexts)
    : m_model(model), m_common(commonTexts) {}

QString AnalysisFileReader::common(const char* key) const {
    return m_common.lookUpText(QLatin1StringView(key));
}

bool AnalysisFileReader::ReadAnalysisFile(const QString& path, ReadMode mode,
                                          ReaderMessages& messages) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The earlier read's abort flag and contents are dropped, so the open does not consult
        // them after this failure.
        m_aborted = false;
        m_contents = {};
        messages.ask(0, fileErrorMessage(file.errorString()));
        return false;
    }
    return read(file, mode, messages);
}

std::optional<QByteArray> AnalysisFileReader::load(const QString& path) {
    // Far more than any analysis file; a larger one is read as it goes, a line at a time.
    constexpr qint64 largestLoaded = 4 * 1024 * 1024;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > largestLoaded)
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // The read only succeeds if it ended without a device error and consumed the whole file;
    // anything less gives nullopt, just as a missing or oversized file does.
    if (file.error() != QFileDevice::NoError || !file.atEnd())
        return std::nullopt;
    return bytes;
}

bool AnalysisFileReader::read(const QByteArray& bytes, ReadMode mode, ReaderMessages& messages) {
    // The cache is used only when the same array storage comes back, such as the same QByteArray
    // or an implicitly shared copy of it, with the same size. Equal bytes held in another buffer
    // are parsed again.
    if (m_parsed && m_parsed->bytes.constData() == bytes.constData() &&
        m_parsed->bytes.size() == bytes.size()) {
        if (!replayLines(*m_parsed, mode, messages))
            return false;
        return finishRead(mode, messages);
    }
    m_parsed.reset();
    // QBuffer needs a non-const array, so it reads from a local copy of the bytes.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    std::vector<ParsedLine> actionLines;
    if (!readLines(buffer, mode, messages, &actionLines))
        return false;
    // This is reached only after readLines reports the file finished and not aborted, so only a
    // fully read file is cached. m_contents already holds what takeContents kept from the parser.
    m_parsed = ParsedFile{bytes, std::move(actionLines), m_contents};
    return finishRead(mode, messages);
}

bool AnalysisFileReader::read(QIODevice& device, ReadMode mode, ReaderMessages& messages) {
    if (!readLines(device, mode, messages))
        return false;
    return finishRead(mode, messages);
}

bool AnalysisFileReader::finishRead(ReadMode mode, ReaderMessages& messages) {
    if (const std::optional<QString> refusal = refusalOf(m_contents)) {
        messages.ask(0, {PromptKind::Error, *refusal, m_common.lookUpText(*refusal)});
        // A file of the older layout is applied even when it is refused.
        if (m_contents.olderLayout && mode == ReadMode::Apply)
            completeApply();
        return false;
    }
    if (mode == ReadMode::Probe)
        completeProbe();
    else
        completeApply();
    return true;
}

bool AnalysisFileReader::actOnLine(const ParsedLine& line, ReadMode mode,
                                   ReaderMessages& messages) {
    // A malformed line beeps and asks, in both modes. A parameter line changes the model only in
    // Apply mode, so a probe leaves the table untouched.
    if (line.data && line.data->kind == ParameterLineKind::Malformed)
        askLine(
            line.lineCounter, PromptKind::Confirmation,
            [&] {
                return common("IDS_8") + QString::number(line.lineCounter) + QStringLiteral(" !");
            },
            messages, true);
    else if (line.data && line.data->kind == ParameterLineKind::Parameter &&
             mode == ReadMode::Apply)
        applyParameter(line.lineCounter, line.data->line, messages);
    return !m_aborted;
}

void AnalysisFileReader::takeContents(AnalysisFileContents contents) {
    m_contents = std::move(contents);
    // What the open reads afterwards stays from an earlier read where this file is silent.
    if (m_contents.applicationCode)
        m_applicationCode = *m_contents.applicationCode;
    if (m_contents.systemDataSelection)
        m_systemDataSelection = *m_contents.systemDataSelection;
    if (m_contents.projectName)
        m_projectName = *m_contents.projectName;
}

void AnalysisFileReader::indexSlots() {
    const ParameterRegistry& registry = m_model.registry();
    m_slotsByTag.clear();
    // Slots are numbered from 1 to count(). Slots without a live record are left out of the index.
    for (int slot = 1; slot <= registry.count(); ++slot) {
        if (const ParameterRecord* record = registry.live(slot))
            m_slotsByTag.emplace_back(
                tagKey(record->tagLetter, record->tagGroup, record->orderNumber), slot);
    }
    // The pairs sort by key and then by slot number, so the slots of one tag are contiguous and in
    // ascending slot order, which is what applyParameter's equal_range relies on.
    std::sort(m_slotsByTag.begin(), m_slotsByTag.end());
}

bool AnalysisFileReader::readLines(QIODevice& device, ReadMode mode, ReaderMessages& messages,
                                   std::vector<ParsedLine>* actionLines) {
    m_aborted = false;
    if (mode == ReadMode::Apply)
        indexSlots();
    AnalysisFileParser parser;
    // The callback's return value decides whether reading continues, so a Cancel inside actOnLine
    // stops the read after the current line.
    const LineReadStatus status = wattmere::readLines(device, [&](const QString& text) {
        const ParsedLine line = parser.feedLine(text);
        // Only lines holding parameter data are kept for replay. Other lines are not acted on
        // again, since their contents are already in the parser's result.
        if (actionLines && line.data && line.data->kind != ParameterLineKind::NotParameter)
            actionLines->push_back(line);
        return actOnLine(line, mode, messages);
    });
    // The contents are taken before the status is checked, so a failed or stopped read still keeps
    // what came before the point where it ended.
    takeContents(parser.contents());
    if (status == LineReadStatus::Failed) {
        messages.ask(0, fileErrorMessage(device.errorString()));
        return false;
    }
    // A read that stopped early without a device error gives false without a message; any question
    // was already asked.
    return status == LineReadStatus::Finished && !m_aborted;
}

bool AnalysisFileReader::replayLines(const ParsedFile& parsed, ReadMode mode,
                                     ReaderMessages& messages) {
    m_aborted = false;
    if (mode == ReadMode::Apply)
        indexSlots();
    for (const ParsedLine& line : parsed.actionLines) {
        if (actOnLine(line, mode, messages))
            continue;
        // A read that stops holds only what came up to the line it stopped after.
        AnalysisFileParser parser;
        QByteArray data = parsed.bytes;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        // The bytes are parsed again up to and including the line where the replay stopped, so
        // m_contents matches what a first read that stopped there would have held.
        wattmere::readLines(buffer, [&](const QString& text) {
            return parser.feedLine(text).lineCounter < line.lineCounter;
        });
        takeContents(parser.contents());
        return false;
    }
    // The replay ran to the end, so the cached contents of the whole file are taken.
    takeContents(parsed.contents);
    return true;
}

void AnalysisFileReader::askLine(int lineCounter, PromptKind kind,
                                 const std::function<QString()>& text, ReaderMessages& messages,
                                 bool beepFirst) {
    if (!messages.mayAskAboutLine())
        return;
    // A line that is no parameter line at all asks OK or Cancel after its beep; a value the
    // file cannot take asks whether to go on, Yes or Abort. Cancel and Abort end the read
    // after this line.
    const PromptButtons buttons = beepFirst ? PromptButtons::OkCancel : PromptButtons::YesAbort;
    const PromptAnswer answer = messages.ask(lineCounter, {kind, {}, text(), buttons}, beepFirst);
    if (answer == PromptAnswer::Cancel)
        m_aborted = true;
}

void AnalysisFileReader::applyParameter(int lineCounter, const ParameterLine& line,
                                        ReaderMessages& messages) {
    ParameterRegistry& registry = m_model.registry();
    const auto withGoOn = [this](const char* key) {
        return [this, key] { return common(key) + u'\n' + common("IDS_4"); };
    };
    // A line numbered past the last slot asks once and applies nothing, even if its tag would
    // match a slot.
    if (line.lineNumber > registry.count()) {
        askLine(lineCounter, PromptKind::Confirmation, withGoOn("IDS_6"), messages);
        return;
    }
    // The tag decides which slot a line belongs to, not its line number; the slots of a tag
    // come in slot order.
    bool matched = false;
    const NumberText& numbers = m_model.numbers();
    // The search compares keys only, so the slot number 0 in the probe pair has no effect on the
    // range found.
    const auto [first, last] =
        std::equal_range(m_slotsByTag.begin(), m_slotsByTag.end(),
                         std::pair{tagKey(line.tagLetter, line.tagGroup, line.orderNumber), 0},
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto entry = first; entry != last; ++entry) {
        ParameterRecord* record = registry.live(entry->second);
        matched = true;
        // One unit above the maximum is still taken.
        if (line.value >= record->minimum && line.value <= double(record->maximum) + 1.0) {
            // The value is narrowed to float. Every slot that shares the tag gets the same value.
            record->currentValue = static_cast<float>(line.value);
            continue;
        }
        askLine(
            lineCounter, PromptKind::Error,
            [&] {
                return record->name + common("IDS_1") + QStringLiteral("\n\n") + common("IDS_2") +
                       numbers.FormatDecimals(record->minimum, 2) + u'\n' + common("IDS_3") +
                       numbers.FormatDecimals(record->maximum, 2) + QStringLiteral("\n\n") +
                       common("IDS_4");
            },
            messages);
        // After a Cancel, the remaining slots of this tag are neither set nor asked about.
        if (m_aborted)
            return;
    }
    if (!matched)
        askLine(lineCounter, PromptKind::Error, withGoOn("IDS_5"), messages);
}

void AnalysisFileReader::completeProbe() {
    m_model.setUnits(unitsOfFile(m_contents, m_model.units()));
}

void AnalysisFileReader::completeApply() {
    WindowState& window = m_model.window();
    if (m_contents.flowLock)
        window.setChecked(*m_contents.flowLock == 1 ? Choice::LOCKA144 : Choice::LOCKA149, true);
    if (m_contents.olderLayout) {
        if (ParameterRecord* cost = m_model.registry().live(electricityCostSlot))
            cost->currentValue = static_cast<float>(cost->currentValue / olderCostDivisor);
    }

    const bool wasLoading = window.flags().loading;
    // The loading flag is raised around these window changes and then restored to its previous
    // value, so an outer load keeps its flag.
    window.setLoading(true);
    if (m_contents.comparison) {
        static constexpr Choice systems[] = {Choice::R1, Choice::R2, Choice::R3, Choice::R4,
                                             Choice::R5};
        // A comparison of 1 to 5 picks R1 to R5.
        Choice system = systems[*m_contents.comparison - 1];
        // A pump has no inlet guide vanes; its damper-like system is the throttling valve.
        if (system == Choice::R5 && m_contents.applicationCode == pumpApplicationCode)
            system = Choice::R4;
        window.setChecked(system, true);
    }
    for (std::size_t i = 0; i < customerFields.size(); ++i)
        window.setText(customerFields[i], m_contents.customerLines.value(qsizetype(i)));
    for (std::size_t i = 0; i < costDescriptionFields.size(); ++i)
        window.setText(costDescriptionFields[i], m_contents.costLines.value(qsizetype(i)));
    if (m_contents.horizontal)
        window.setChecked(Choice::HORIZ, *m_contents.horizontal);
    window.setLoading(wasLoading);
}

} // namespace wattmere
