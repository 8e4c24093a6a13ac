#pragma once

// Reading the AutoLISP the program ships as AutoCAD loads it, for tests that cannot run it.

#include <QFile>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <optional>

namespace lisp {

struct Form {
    QString text; // the whole top-level form
    int line = 0;
};

// The top-level forms of AutoLISP source, strings and comments taken into account; ok is false
// when a parenthesis or a string is left open or a closing one has no partner.
struct Parse {
    QList<Form> forms;
    QString code; // the source without its comments
    bool ok = true;
    QString problem;
};

inline Parse parse(const QString& src) {
    Parse p;
    int depth = 0, line = 1, start = 0, startLine = 0;
    bool inString = false;
    for (qsizetype i = 0; i < src.size(); ++i) {
        const QChar c = src[i];
        if (c == QLatin1Char('\n'))
            ++line;
        if (inString) {
            p.code += c;
            if (c == QLatin1Char('\\') && i + 1 < src.size()) {
                p.code += src[++i];
                continue;
            }
            if (c == QLatin1Char('"'))
                inString = false;
            continue;
        }
        if (c == QLatin1Char(';')) {
            while (i < src.size() && src[i] != QLatin1Char('\n'))
                ++i;
            --i;
            continue;
        }
        p.code += c;
        if (c == QLatin1Char('"')) {
            inString = true;
        } else if (c == QLatin1Char('(')) {
            if (depth++ == 0) {
                start = int(i);
                startLine = line;
            }
        } else if (c == QLatin1Char(')')) {
            if (--depth < 0) {
                p.ok = false;
                p.problem = QStringLiteral("unmatched ) in line %1").arg(line);
                return p;
            }
            if (depth == 0)
                p.forms.append({src.mid(start, i - start + 1), startLine});
        }
    }
    if (depth != 0 || inString) {
        p.ok = false;
        p.problem = inString ? QStringLiteral("open string") : QStringLiteral("%1 open parentheses").arg(depth);
    }
    return p;
}

// A shipped text file as AutoCAD reads it: plain 8-bit ASCII with Windows line ends, like every other
// shipped file. Empty, with problem set, when it is not.
inline QString readShipped(const QString& path, QString* problem) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("cannot read ") + path;
        return {};
    }
    const QByteArray bytes = f.readAll();
    for (char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80) {
            *problem = path + QStringLiteral(": not ASCII");
            return {};
        }
    }
    if (bytes.count("\r\n") != bytes.count('\n') || bytes.count('\r') != bytes.count('\n')) {
        *problem = path + QStringLiteral(": not CR LF line ends");
        return {};
    }
    return QString::fromLatin1(bytes);
}

// Loading only defines functions and ends quietly: every top-level form but the last is a defun,
// the last is (princ). Empty when so, else what is wrong.
inline QString loadProblem(const Parse& p) {
    if (!p.ok)
        return p.problem;
    if (p.forms.isEmpty())
        return QStringLiteral("no forms");
    for (qsizetype i = 0; i + 1 < p.forms.size(); ++i) {
        if (!p.forms[i].text.startsWith(QLatin1String("(defun ")))
            return QStringLiteral("not a defun in line %1").arg(p.forms[i].line);
    }
    if (p.forms.last().text != QLatin1String("(princ)"))
        return QStringLiteral("does not end with (princ)");
    return {};
}

// The first call in code (without comments) that a batch cannot have: one that could wait for an
// answer the script does not give (picking, keywords, numbers, points, Visual LISP's own prompts),
// stop the script or end it early, run commands, change a system variable or delete objects.
// Empty when none. The Visual LISP calls a batch can use (the ActiveX objects, vl-catch-all-apply,
// the string functions) pass.
inline QString unsafeCall(const QString& code) {
    static const QRegularExpression forbidden(
        QStringLiteral("\\((command|vl-cmdf|command-s|setvar|entsel|nentsel|nentselp|getkword|getint|getreal|getpoint|"
                       "getcorner|getdist|getangle|getorient|initget|grread|exit|quit|entdel|vl-exit-with-error|"
                       "vl-exit-with-value|vla-sendcommand|vla-postcommand|vla-setvariable|vla-delete|vla-erase|"
                       "vla-get(entity|subentity|point|string|keyword|integer|real|distance|angle|orientation|"
                       "corner))[\\s)]"),
        QRegularExpression::CaseInsensitiveOption);
    // The same methods reached through vlax-invoke or vlax-invoke-method.
    static const QRegularExpression invoked(QStringLiteral("'(sendcommand|postcommand|setvariable|delete|erase)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QString call = forbidden.match(code).captured(0);
    return call.isEmpty() ? invoked.match(code).captured(0) : call;
}

// A defun's name and its parameters (those before "/"), from the text of its form.
struct Defun {
    QString name;
    QStringList parameters;
};

inline std::optional<Defun> defunOf(const QString& form) {
    static const QRegularExpression head(QStringLiteral("^\\(defun\\s+(\\S+)\\s+\\(([^)]*)\\)"));
    const QRegularExpressionMatch m = head.match(form);
    if (!m.hasMatch())
        return std::nullopt;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QString parameters = m.captured(2).section(QLatin1Char('/'), 0, 0);
    return Defun{m.captured(1), parameters.split(blanks, Qt::SkipEmptyParts)};
}

// The commands a file defines (C:NAME, the name in capitals), each with how many answers it reads:
// the whole-line reads in its body, which all stand before its work.
inline QHash<QString, int> commandAnswers(const Parse& file) {
    QHash<QString, int> out;
    for (const Form& f : file.forms) {
        const std::optional<Defun> d = defunOf(f.text);
        if (d && d->name.startsWith(QLatin1String("C:"), Qt::CaseInsensitive))
            out.insert(d->name.mid(2).toUpper(), int(parse(f.text).code.count(QStringLiteral("(getstring T \""))));
    }
    return out;
}

} // namespace lisp
