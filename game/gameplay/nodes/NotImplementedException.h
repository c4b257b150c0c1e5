#pragma once
// An operation a node kind does not offer.
#include <stdexcept>

class NotImplementedException : public std::logic_error {
  public:
    NotImplementedException() : std::logic_error("The method or operation is not implemented.") {}
};
