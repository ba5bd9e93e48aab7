/*
 * Lays out a text table: headers and alignments are added per column, rows are stored as given,
 * and text() measures every column before padding each line. Only as many cells as there are
 * headers are read, so extra cells are ignored and missing ones count as empty.
 */
#include "cli/TextTable.h"

#include <algorithm>

namespace wattmere {

void TextTable::addColumn(const QString& header, Align align) {
    m_headers.append(header);
    m_aligns.push_back(align);
}

void TextTable::addRow(const QStringList& cells) {
    m_rows.push_back(cells);
}

QString TextTable::text() const {
    const qsizetype columns = m_headers.size();
    std::vector<qsizetype> widths(static_cast<std::size_t>(columns), 0);
    const auto measure = [&](const QStringList& cells) {
        for (qsizetype c = 0; c < columns; ++c)
            widths[std::size_t(c)] = std::max(widths[std::size_t(c)], cells.value(c).size());
    };
    measure(m_headers);
    for (const QStringList& row : m_rows)
        measure(row);

    const auto line = [&](const QStringList& cells) {
        QString text;
        for (qsizetype c = 0; c < columns; ++c) {
            const QString cell = cells.value(c);
            const qsizetype width = widths[std::size_t(c)];
            if (c > 0)
                text += QStringLiteral("  ");
            text += m_aligns[std::size_t(c)] == Align::Left ? cell.leftJustified(width)
                                                            : cell.rightJustified(width);
        }
        // Padding of the last cells would leave trailing blanks; they are removed, including
        // blanks inside the cell text.
        while (text.endsWith(u' '))
            text.chop(1);
        return text + u'\n';
    };
    QString text = line(m_headers);
    for (const QStringList& row : m_rows)
        text += line(row);
    return text;
}

} // namespace wattmere
