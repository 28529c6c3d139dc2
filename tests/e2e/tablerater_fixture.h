// What the end-to-end tests of tablerater share: a temp folder to run it in,
// with krv.ini and a table written there, the table's header line, the
// program's messages and its failure exit code.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/cp866_bytes.h"
#include "support/process.h"
#include "support/temp_dir.h"
#include "support/test_environment.h"
#include "support/test_files.h"

namespace e2e {

inline const std::string Header = "Name\tAttack\tDefense\tMin\tMax\tHealth\tCoef";

constexpr int Failed = 255;  // 4294967295 as a shell sees it

// The messages as UTF-8 text; Line() gives one as the program shows it.
inline const std::string NoConfig = "Не могу найти или открыть файл krv.ini!";
// Followed by the table's path from krv.ini.
inline const std::string NoTable = "Не могу найти или открыть файл, указанный в krv.ini!\r\nИмя файла: ";
// Followed by the rated table's path.
inline const std::string NoOutput = "Произошла ошибка при создании выходного файла!\r\nИмя файла: ";
// Followed by the path of a table named on the command line.
inline const std::string NoNamedTable = "Не могу найти или открыть таблицу!\r\nИмя файла: ";
// A table larger than the memory the program can have for it.
inline const std::string NoMemory = "Не могу загрузить файл в память. Файл слишком велик";
inline const std::string Success = "Всё прошло успешно!";
inline std::string WriteFailed(std::size_t line) {
    return "Ошибка записи в выходной файл, строка " + std::to_string(line) + "!";
}

// A message with its line end as the program shows it on plain output.
inline std::string Line(const std::string& utf8) { return testsupport::Shown(testsupport::Cp866Bytes(utf8) + "\r\n"); }

class TableraterRun : public ::testing::Test {
protected:
    testsupport::TempDir dir;

    void Config(const std::string& bytes) { testsupport::WriteFile(dir.File("krv.ini"), bytes); }
    // Writes the table and a krv.ini that names it.
    void Table(const std::string& bytes, const std::string& name = "creatures.txt") {
        testsupport::WriteFile(dir.File(name), bytes);
        Config(name + "\r\n");
    }
    std::string TablePath(const std::string& name = "creatures.txt") const { return dir.File(name); }
    std::string Output(const std::string& name = "creatures.out") const { return testsupport::ReadFile(dir.File(name)); }
    // Runs tablerater in the folder; its input is /dev/null, so a key wait
    // ends at once.
    testsupport::RunResult Rate(testsupport::RunOptions options = {}) {
        options.WorkDir = dir.Path;
        options.StdinFromDevNull = true;
        return testsupport::Run(testsupport::ProgramCommand("tablerater"), options);
    }
};

}  // namespace e2e
