/*
 * Names objects by their dynamic class, for text output.
 */
#include "zelkor/ZelObject.h"

#include <cxxabi.h>

#include <cstdlib>

std::string ZelObject::toString() const {
    return "[object " + className(typeid(*this)) + "]";
}

std::string className(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`; on failure it gives null and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}
