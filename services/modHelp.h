#pragma once

#include "VuzoVersion.h"

#include <QString>

#include <string_view>

// The maker's web pages. Every address is defined once, here.
namespace Site {
// The main site comes from the build, which gives the same address to the packaging; the
// help site is its sibling host under the same domain.
inline constexpr const char *kMainHost = VuzoVersion::kMakerSite;
static_assert(std::string_view(VuzoVersion::kMakerSite).starts_with("https://www."));
inline constexpr const char *kSiteName = kMainHost + std::string_view("https://").size();
inline constexpr const char *kDomain = kSiteName + std::string_view("www.").size();
QString homePage();
QString helpPage();
QString downloadPage();
QString coBrandPage();
QString fullBrandPage();
QString donatePage();
QString softwarePage();
QString productPage();
} // namespace Site

// Hands an address to the desktop's page opener: fire-and-forget, silent on failure.
void OpenLink(const QString &address);

void OpenHomePage();
void OpenHelpPage();
void OpenDownloadPage();
void OpenCoBrandPage();
void OpenFullBrandPage();
void OpenDonatePage();
void OpenSoftwarePage();

// At most every fifteen days, offers to open the download page. Runs at start-up.
void ShowUpdateReminder();

// The one way out: unloads every loaded window, then ends the process.
void EndProgram();

// True from the moment EndProgram starts; nothing is shown again after that.
bool ProgramEnding();

// Tests run many program lifetimes in one process.
void ResetProgramStateForTests();
