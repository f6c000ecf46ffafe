// Where the loader finds resources. The program's resources are compiled into it (see
// EmbedResources.cmake); the platform's own templates are compiled into the platform. A
// look-up tries the program's resources first, then the platform's. Instance handles are not
// consulted: one program runs per process.
#pragma once

#include <string>
#include <string_view>

#include "platform/win/resource/ResourceTypes.h"

namespace win::res {

enum class Layer { Program, Platform };

// Parses the text and adds its resources (a later definition of a name replaces an earlier
// one). Returns an error message, empty on success; on error nothing is added.
std::string AddResources(std::string_view utf8Text, std::string_view origin,
                         Layer layer = Layer::Program);

// Registers a text compiled into the program; it is parsed at the first look-up, so this is
// safe from a static initialiser. `text` must stay valid for the whole run.
bool RegisterEmbeddedResources(const char* utf8Text, const char* origin, Layer layer);

// Errors found while parsing embedded texts (one message a line), empty when all were good.
const std::string& EmbeddedResourceErrors();

// Forgets the resources AddResources gave a layer; compiled-in texts stay (tests).
void RemoveResources(Layer layer);

const std::string* FindString(UINT id);
const MenuTemplate* FindMenu(LPCSTR name);
const AccelTemplate* FindAccelerators(LPCSTR name);
const DialogTemplate* FindDialog(LPCSTR name);
const ImageTemplate* FindImage(ImageTemplate::Kind kind, LPCSTR name);

}  // namespace win::res
