// A stand-in for the CAD program in tests: it plays the CAD program's part on a batch script, so
// that starting, watching and journalling a run can be tested without the real program.
//
//   standincad [OPTIONS] [SWITCHES...] /b SCRIPT     works through a batch script as the CAD
//                                                    program would, then ends
//   standincad [OPTIONS] /i DRAWING /s SCRIPT [/l X] the console engine: one drawing, one script
//
// What it understands of a script, line by line: the open steps of every load method (the
// AutoLISP open form, "_OPEN", the recover form, another open command, the drawing-gateway form),
// each followed by the drawing's path; "_QSAVE", which touches the open drawing; "_SAVEAS FORMAT
// "PATH"", which creates or touches PATH; and a journal line, an AutoLISP form that opens a file
// for appending, writes one line and closes it: it appends that line (only that form is evaluated).
// Everything else is taken as a command and ignored.
//
// Options (also read from the variable STANDINCAD_OPTIONS, blank-separated):
//   --crash-at=N / --crash-on=TEXT  end at once, as a crash does, when the Nth drawing opens or a
//                                   drawing whose path holds TEXT opens
//   --hang-at=N / --hang-on=TEXT    stop answering there (until the process is ended)
//   --ignore-b                      start but never run the script (a program that ignored /b)
//   --delay-ms=N                    take N milliseconds for each drawing
//   --stay-open                     after the script, keep running until ended
//   --log=FILE                      append what it does: OPEN, QSAVE, SAVEAS, CRASH, HANG, END
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
    long crashAt = 0;
    std::string crashOn;
    long hangAt = 0;
    std::string hangOn;
    bool ignoreB = false;
    long delayMs = 0;
    bool stayOpen = false;
    std::string log;
};

std::string lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return s;
}

bool startsWith(const std::string& s, const std::string& prefix) {
    return s.compare(0, prefix.size(), prefix) == 0;
}

bool parseOption(Options& o, const std::string& a) {
    const auto value = [&](const char* name) { return a.substr(std::string(name).size()); };
    if (startsWith(a, "--crash-at="))
        o.crashAt = std::atol(value("--crash-at=").c_str());
    else if (startsWith(a, "--crash-on="))
        o.crashOn = value("--crash-on=");
    else if (startsWith(a, "--hang-at="))
        o.hangAt = std::atol(value("--hang-at=").c_str());
    else if (startsWith(a, "--hang-on="))
        o.hangOn = value("--hang-on=");
    else if (a == "--ignore-b")
        o.ignoreB = true;
    else if (startsWith(a, "--delay-ms="))
        o.delayMs = std::atol(value("--delay-ms=").c_str());
    else if (a == "--stay-open")
        o.stayOpen = true;
    else if (startsWith(a, "--log="))
        o.log = value("--log=");
    else
        return false;
    return true;
}

void logLine(const Options& o, const std::string& what) {
    if (o.log.empty())
        return;
    if (std::FILE* f = std::fopen(o.log.c_str(), "ab")) {
        std::fprintf(f, "%s\n", what.c_str());
        std::fclose(f);
    }
}

[[noreturn]] void hang(const Options& o, const std::string& path) {
    logLine(o, "HANG " + path);
    for (;;)
        std::this_thread::sleep_for(std::chrono::seconds(60));
}

// Creates the file or brings its modification time to now, leaving its contents as they are.
void touch(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f) {
        if ((f = std::fopen(path.c_str(), "wb")))
            std::fclose(f);
        return;
    }
    std::fseek(f, 0, SEEK_END);
    const long size = std::ftell(f);
    if (size > 0) {
        // Writing nothing does not move the time; writing the last byte again does.
        std::fseek(f, size - 1, SEEK_SET);
        const int c = std::fgetc(f);
        std::fseek(f, size - 1, SEEK_SET);
        std::fputc(c, f);
        std::fclose(f);
    } else {
        std::fclose(f);
        if ((f = std::fopen(path.c_str(), "wb")))
            std::fclose(f);
    }
}

// The text of an AutoLISP string literal starting at s[at] (a double quote), escapes resolved; at
// moves past its closing quote. Empty when there is none.
bool lispString(const std::string& s, size_t& at, std::string& out) {
    if (at >= s.size() || s[at] != '"')
        return false;
    out.clear();
    for (size_t i = at + 1; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            const char n = s[++i];
            out += n == 'n' ? '\n' : (n == 't' ? '\t' : (n == 'r' ? '\r' : n));
        } else if (s[i] == '"') {
            at = i + 1;
            return true;
        } else {
            out += s[i];
        }
    }
    return false;
}

// A journal line: (... (open "FILE" "a") ... (write-line "TEXT" ...) ... (close ...) ...).
bool runJournalLine(const std::string& line) {
    const size_t open = line.find("(open \"");
    const size_t write = line.find("(write-line \"");
    if (open == std::string::npos || write == std::string::npos || line.find("(close ") == std::string::npos)
        return false;
    size_t at = open + 6;
    std::string file;
    if (!lispString(line, at, file))
        return false;
    while (at < line.size() && line[at] == ' ')
        ++at;
    std::string mode;
    if (!lispString(line, at, mode) || mode != "a")
        return false;
    at = write + 12;
    std::string text;
    if (!lispString(line, at, text))
        return false;
    // write-line writes in text mode, as AutoLISP does: a CR LF on Windows.
    if (std::FILE* f = std::fopen(file.c_str(), "a")) {
        std::fprintf(f, "%s\n", text.c_str());
        std::fclose(f);
    }
    return true;
}

std::string trimQuotes(std::string s) {
    if (s.size() >= 2 && s.front() == '"') {
        const size_t close = s.find('"', 1);
        if (close != std::string::npos)
            return s.substr(1, close - 1);
    }
    return s;
}

bool isDrawingPath(const std::string& line) {
    const std::string l = lower(trimQuotes(line));
    return l.size() > 4 && (l.compare(l.size() - 4, 4, ".dwg") == 0 || l.compare(l.size() - 4, 4, ".dxf") == 0);
}

struct Player {
    Options options;
    long opened = 0;
    std::string current;

    void openDrawing(const std::string& path) {
        ++opened;
        current = path;
        logLine(options, "OPEN " + path);
        if ((options.crashAt > 0 && opened == options.crashAt) ||
            (!options.crashOn.empty() && path.find(options.crashOn) != std::string::npos)) {
            logLine(options, "CRASH " + path);
            std::_Exit(70);
        }
        if ((options.hangAt > 0 && opened == options.hangAt) ||
            (!options.hangOn.empty() && path.find(options.hangOn) != std::string::npos))
            hang(options, path);
        if (options.delayMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(options.delayMs));
    }

    void play(const std::vector<std::string>& lines) {
        bool expectPath = false;
        for (const std::string& raw : lines) {
            const std::string line = raw;
            const std::string l = lower(line);
            if (runJournalLine(line))
                continue;
            if (expectPath && !line.empty()) {
                expectPath = false;
                std::string path = line;
                // "path" Y, as the open steps answer a question about unsaved changes
                if (path.size() > 2 && path.compare(path.size() - 2, 2, " Y") == 0 && path[path.size() - 3] == '"')
                    path.resize(path.size() - 2);
                if (isDrawingPath(path)) {
                    openDrawing(trimQuotes(path));
                    continue;
                }
            }
            if (l.find("\"_.open\"") != std::string::npos || l.find("\"_.recover\"") != std::string::npos ||
                l.find("tsopen") != std::string::npos || l == "_open" || l == "open" || l == "_recover") {
                expectPath = true;
                continue;
            }
            if ((startsWith(l, "_open ") || startsWith(l, "_recover ")) &&
                isDrawingPath(line.substr(line.find(' ') + 1))) {
                std::string rest = line.substr(line.find(' ') + 1);
                if (rest.size() > 2 && rest.compare(rest.size() - 2, 2, " Y") == 0)
                    rest.resize(rest.size() - 2);
                openDrawing(trimQuotes(rest));
                continue;
            }
            if (l == "_qsave" && !current.empty()) {
                touch(current);
                logLine(options, "QSAVE " + current);
                continue;
            }
            if (startsWith(l, "_saveas ")) {
                const size_t q = line.find('"');
                if (q != std::string::npos) {
                    const std::string target = trimQuotes(line.substr(q));
                    touch(target);
                    logLine(options, "SAVEAS " + target);
                }
                continue;
            }
            // A drawing path after a blank line, as the other load methods put it.
            if (isDrawingPath(line) && line.front() == '"' && expectPath) {
                openDrawing(trimQuotes(line));
            }
        }
    }
};

std::vector<std::string> readLines(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = bool(in);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

int run(const std::vector<std::string>& args) {
    Player p;
    if (const char* env = std::getenv("STANDINCAD_OPTIONS")) {
        std::istringstream words(env);
        std::string w;
        while (words >> w)
            parseOption(p.options, w);
    }
    std::string script;
    std::string drawing;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (parseOption(p.options, a))
            continue;
        const std::string l = lower(a);
        if ((l == "/b" || l == "/s") && i + 1 < args.size())
            script = args[++i];
        else if (l == "/i" && i + 1 < args.size())
            drawing = args[++i];
        else if (l == "/l" && i + 1 < args.size())
            ++i;
    }
    if (p.options.ignoreB) {
        logLine(p.options, "IGNORED " + script);
        if (p.options.stayOpen)
            hang(p.options, std::string());
        return 0;
    }
    if (script.empty()) {
        std::fprintf(stderr, "standincad: no script given\n");
        return 1;
    }
    bool ok = false;
    const std::vector<std::string> lines = readLines(script, ok);
    if (!ok) {
        std::fprintf(stderr, "standincad: cannot read %s\n", script.c_str());
        return 1;
    }
    if (!drawing.empty())
        p.openDrawing(drawing);
    p.play(lines);
    logLine(p.options, "END");
    if (p.options.stayOpen)
        hang(p.options, std::string());
    return 0;
}

} // namespace

// The arguments, the script's bytes and the paths in it are all in the system's 8-bit encoding on
// Windows (the ANSI code page), as the CAD program takes them, so plain argv and fopen fit.
int main(int argc, char** argv) {
    return run(std::vector<std::string>(argv, argv + argc));
}
