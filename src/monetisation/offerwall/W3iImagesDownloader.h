#pragma once

#include <deque>

#include "monetisation/adverts/RoutineHost.h"
#include "monetisation/offerwall/FixedSizeWithNewestEntriesList.h"
#include "monetisation/offerwall/W3iRecords.h"

namespace dashmere {

// Fetches the offers' icons, a few at a time, and keeps the newest.
class W3iImagesDownloader {
public:
    static constexpr std::size_t MAX_IMAGES_TO_HOLD_IN_MEMORY = 10;
    static constexpr std::size_t CONCURRENT_DOWNLOADS = 3;
    static constexpr float TIMEOUT = 30;

    static W3iImagesDownloader& Instance();

    // An icon that is kept is settled within the call; one with no address on the web, as soon as a slot is free.
    void DownloadImageForOffer(const std::shared_ptr<W3iOffer>& offer);

    // Carries whether the offer has got its icon.
    engine::Event<bool, W3iOffer&> onImageDownloaded;

private:
    struct TextureUrl {
        std::shared_ptr<engine::Texture> texture;
        std::string url;
    };

    void DownloadRemaining();
    engine::Routine Download(std::shared_ptr<W3iOffer> offer);
    void OnImageDownloadComplete(W3iOffer& offer, const std::shared_ptr<engine::Texture>& image);

    RoutineHost _host{"W3iImagesDownloader"};
    FixedSizeWithNewestEntriesList<TextureUrl> _cache{MAX_IMAGES_TO_HOLD_IN_MEMORY};
    std::deque<std::shared_ptr<W3iOffer>> _waiting;
    std::size_t _running = 0;
};

}  // namespace dashmere
