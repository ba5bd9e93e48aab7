#pragma once
// A plain text table for the readable outputs: columns as wide as their widest cell, text
// columns aligned left and number columns right, two blanks between columns.

#include <QString>
#include <QStringList>

#include <vector>

namespace wattmere {

class TextTable {
public:
    enum class Align { Left, Right };

    void addColumn(const QString& header, Align align);
    // A row of cells, one per column; missing cells are empty.
    void addRow(const QStringList& cells);
    // The header line, then every row; each line ends in a line break and has no blanks at
    // its end.
    QString text() const;

private:
    QStringList m_headers;
    std::vector<Align> m_aligns;
    std::vector<QStringList> m_rows;
};

} // namespace wattmere
