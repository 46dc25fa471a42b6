#pragma once

// Asks which of the maker's other apps to promote, and opens Pop_SelfAD for it. Any failure ends it silently.
namespace lk::SelfADRequest {

// Google Play builds ask the remote configuration, all others the maker's web API.
void Init();
void UrlRequest();
void FirebaseRequest();

} // namespace lk::SelfADRequest
