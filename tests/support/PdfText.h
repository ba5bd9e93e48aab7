#pragma once
// The text of a PDF as pdftotext (poppler-utils) reads it, for the tests that look into
// exported reports and pictures. Empty when pdftotext is missing or does not finish.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace wattmere::testing {

// Reading: pdftotext's reading order. Layout: lines kept as laid out (columns side by side).
enum class PdfTextOrder { Reading, Layout };

inline bool hasPdfToText() {
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

inline QString pdfText(const QString& path, PdfTextOrder order = PdfTextOrder::Layout) {
    QStringList arguments;
    if (order == PdfTextOrder::Layout)
        arguments << QStringLiteral("-layout");
    arguments << path << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    if (!process.waitForFinished(30000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace wattmere::testing
