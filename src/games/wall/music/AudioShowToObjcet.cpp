/*
 * Makes one bar follow its band in AudioPeer::freqBand, rising at once and falling with frame
 * time; height and glow are both derived from volume.
 */
#include "AudioShowToObjcet.h"

#include "AudioPeer.h"
#include "platform/engine/FrameLoop.h"

namespace WallComing {

void AudioShowToObjcet::Update()
{
    const float band = AudioPeer::freqBand[size_t(std::clamp(audioSampleIndex, 0, Spectrum::Bands - 1))];
    if (band > volume())
        setVolume(band);
    else if (volume() > 0)
        setVolume(volume() - Time::Delta() * multiple);
    else
        setVolume(0);
    setYScale(volume() * 5);
    setEmission(volume() * 2);
}

} // namespace WallComing
