#pragma once

#include <string>
#include <string_view>

namespace zarvo {

inline constexpr std::string_view kMaker = "the Zarvo Chess team";
inline constexpr std::string_view kContactAddress = "team@zarvo-chess.example";
inline constexpr std::string_view kProjectSentence = "Written for the Zarvo Chess desktop games project.";

// "Zarvo Chess by <maker>  E-Mail : <address>"
std::string windowCaption();
// The About box's three parts: the maker, the address and the project.
std::string aboutText(std::string_view separator);

}  // namespace zarvo
