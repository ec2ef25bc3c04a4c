/*
 * Joins the maker, address and project constants into the window caption and the About text. The
 * separator is used twice, between the About text's three parts, so the caller decides how they
 * are laid out.
 */
#include "window/credits.h"

namespace zarvo {
namespace {
constexpr std::string_view kByMaker = "Zarvo Chess by ";
constexpr std::string_view kEmail = "E-Mail : ";
}  // namespace

std::string windowCaption()
{
    return std::string(kByMaker) + std::string(kMaker) + "  " + std::string(kEmail) + std::string(kContactAddress);
}

std::string aboutText(std::string_view separator)
{
    return std::string(kByMaker) + std::string(kMaker) + std::string(separator) + std::string(kEmail)
        + std::string(kContactAddress) + std::string(separator) + std::string(kProjectSentence);
}

}  // namespace zarvo
