// dbbuilder OUT.sqlite FILE.sql...
// Builds a fresh SQLite file from SQL text files, applied in the order given, in one transaction.
// The output is written beside its final name and renamed into place, so a failed build never
// leaves a half-made database behind.
//
// A line of the form ".read PATH" (as in the sqlite3 shell) applies another SQL file at that point;
// PATH is relative to the folder of the file holding the line. This lets the databases share
// schema and rows kept once under assets/db/common/.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int kMaxIncludeDepth = 8;

bool ReadFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream ss;
  ss << in.rdbuf();
  out = ss.str();
  return true;
}

bool Exec(sqlite3* db, const std::string& sql, const std::string& where) {
  char* err = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
    std::fprintf(stderr, "dbbuilder: %s: %s\n", where.c_str(), err ? err : "unknown error");
    sqlite3_free(err);
    return false;
  }
  return true;
}

// The include target of a ".read PATH" line, or an empty string for any other line.
std::string IncludeTarget(const std::string& line) {
  const auto first = line.find_first_not_of(" \t");
  if (first == std::string::npos || line.compare(first, 6, ".read ") != 0) return {};
  std::string target = line.substr(first + 6);
  const auto begin = target.find_first_not_of(" \t");
  const auto end = target.find_last_not_of(" \t\r");
  if (begin == std::string::npos) return {};
  return target.substr(begin, end - begin + 1);
}

// Applies one file, running the SQL between ".read" lines and the included files in order.
bool Apply(sqlite3* db, const std::filesystem::path& path, int depth) {
  if (depth > kMaxIncludeDepth) {
    std::fprintf(stderr, "dbbuilder: %s: .read nested too deeply\n", path.string().c_str());
    return false;
  }
  std::string text;
  if (!ReadFile(path, text)) {
    std::fprintf(stderr, "dbbuilder: cannot read %s\n", path.string().c_str());
    return false;
  }
  std::istringstream lines(text);
  std::string line;
  std::string pending;
  while (std::getline(lines, line)) {
    const std::string target = IncludeTarget(line);
    if (target.empty()) {
      pending += line;
      pending += '\n';
      continue;
    }
    if (!Exec(db, pending, path.string())) return false;
    pending.clear();
    if (!Apply(db, path.parent_path() / target, depth + 1)) return false;
  }
  return Exec(db, pending, path.string());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dbbuilder OUT.sqlite [FILE.sql ...]\n");
    return 2;
  }
  const std::string out = argv[1];
  const std::string tmp = out + ".building";
  std::remove(tmp.c_str());

  sqlite3* db = nullptr;
  if (sqlite3_open(tmp.c_str(), &db) != SQLITE_OK) {
    std::fprintf(stderr, "dbbuilder: cannot create %s\n", tmp.c_str());
    sqlite3_close(db);
    return 1;
  }
  bool ok = Exec(db, "BEGIN", "begin");
  for (int i = 2; ok && i < argc; ++i) ok = Apply(db, argv[i], 0);
  ok = ok && Exec(db, "COMMIT", "commit");
  sqlite3_close(db);
  if (!ok || std::rename(tmp.c_str(), out.c_str()) != 0) {
    std::remove(tmp.c_str());
    std::fprintf(stderr, "dbbuilder: %s not built\n", out.c_str());
    return 1;
  }
  return 0;
}
