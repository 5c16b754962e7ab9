// A document type of a test's own in the system's class tree, for the life of
// the object.
#pragma once

#include <string>

namespace win32_stubs {

// Associates `extension` (".orvdoc") with `opener`, which is started as
// "opener" "document"; removes the association again at the end of its scope.
class DocumentAssociation {
 public:
  DocumentAssociation(const std::string& extension, const std::string& opener);
  ~DocumentAssociation();
  DocumentAssociation(const DocumentAssociation&) = delete;
  DocumentAssociation& operator=(const DocumentAssociation&) = delete;

  // Whether the system's class tree associates `extension` with anything.
  static bool Exists(const std::string& extension);

 private:
  std::string extension_;
  std::string type_;
};

}  // namespace win32_stubs
