#include "framework/PackLoader.h"

// TODO(stub): pack reader.
std::shared_ptr<c_PackFileClass> c_PackerLoaderClass::p_ExtractFile(const String&, const String&, int, bool) {
    return nullptr;
}
ImagePtr c_PackerLoaderClass::p_ExtractImage(const String&, const String&, int, bool) { return nullptr; }
ImagePtr c_PackerLoaderClass::p_ExtractAnimImage(const String&, const String&, int, int, int, int, bool) {
    return nullptr;
}
Array<int> c_PackerLoaderClass::p_ExtractData(const String&, const String&, int) { return Array<int>(); }
