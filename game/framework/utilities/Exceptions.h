#pragma once
// Programming errors the framework throws (a missing key, a wrong type asked of a value).
#include <stdexcept>
#include <string>
#include <typeinfo>

class KeyNotFoundException : public std::out_of_range {
  public:
    KeyNotFoundException() : std::out_of_range("The given key was not present in the dictionary.") {}
    explicit KeyNotFoundException(const std::string& key)
        : std::out_of_range("The given key '" + key + "' was not present in the dictionary.") {}
};

// A key or value that is already present.
class DuplicateKeyException : public std::invalid_argument {
  public:
    DuplicateKeyException() : std::invalid_argument("An item with the same key has already been added.") {}
    explicit DuplicateKeyException(const std::string& key)
        : std::invalid_argument("An item with the same key has already been added. Key: " + key) {}
};

class InvalidCastException : public std::bad_cast {
  public:
    const char* what() const noexcept override { return "Specified cast is not valid."; }
};

// A format item whose specifier the formatter does not support.
class FormatException : public std::invalid_argument {
  public:
    explicit FormatException(const std::string& specifier)
        : std::invalid_argument("Format specifier was invalid: \"" + specifier + "\"") {}
};
