#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fuzz {

// A folder of this fuzzing process under the system temp folder, made on first use and emptied
// between inputs by WriteInput.
const std::filesystem::path& Folder();

// Writes the input as the file `name` in a freshly emptied Folder() and returns its path: for the
// loaders that read a file of the data folder.
std::filesystem::path WriteInput(const std::string& name, const std::uint8_t* data,
                                 std::size_t size);

// Copies a file over `to`, again when a signal of the fuzzer (its timer) interrupts the copy.
void CopyFile(const std::filesystem::path& from, const std::filesystem::path& to);

// Turns the game's logging off: a fuzzer sees thousands of bad inputs, each worth a line.
void QuietLogs();

}  // namespace fuzz
