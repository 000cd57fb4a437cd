#pragma once
// What a report printed to a PDF file holds: its pages, counted from the page objects, and
// its text as pdftotext (poppler-utils) reads it. Without pdftotext only the pages count.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace aurelix::ui::test {

struct PdfOutput {
    bool written = false;
    int pages = 0;
    bool hasText = false;
    QString text;
};

inline PdfOutput ReadPdf(const QString &file) {
    PdfOutput out;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray bytes = f.readAll();
    out.written = bytes.startsWith("%PDF-");
    for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0;
         at = bytes.indexOf("/Type /Page", at + 1))
        out.pages += bytes.mid(at, 12) != "/Type /Pages";
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        qWarning("pdftotext (poppler-utils) is missing: the PDF's text is not checked");
        return out;
    }
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), file, QStringLiteral("-")});
    out.hasText = p.waitForFinished(30000) && p.exitCode() == 0;
    out.text = QString::fromUtf8(p.readAllStandardOutput());
    return out;
}

// The first of `patterns` (regular expressions) that the text does not match; empty when
// all match.
inline QString FirstMissing(const QString &text, const QStringList &patterns) {
    for (const QString &p : patterns)
        if (!text.contains(QRegularExpression(p)))
            return p;
    return QString();
}

} // namespace aurelix::ui::test
