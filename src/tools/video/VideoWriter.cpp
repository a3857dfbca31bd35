#include "tools/video/VideoWriter.h"

#include "tools/video/FrameConversion.h"
#include "tools/video/LevelledSound.h"

#include <QCoreApplication>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <climits>
#include <cstring>
#include <deque>

namespace yoruka::video {

namespace {

QString avText(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

struct Encoder
{
    const char *name = nullptr; // FFmpeg's name of the encoder
    const AVCodec *codec = nullptr;
    AVCodecContext *context = nullptr;
    AVStream *stream = nullptr;
    AVFrame *frame = nullptr;
    AVPacket *packet = nullptr;

    ~Encoder()
    {
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&context);
    }
};

// Identical packets for silence in a row before the last of them is repeated
// instead of encoding more silence: by then the encoder's window, look-ahead
// and rate control have settled on silence.
constexpr int kSilentRepeats = 8;
// Frames of silence sent before a packet can be all silence: the one it
// codes, the one before (the windows overlap) and the look-ahead.
constexpr int kSilentFramesBehind = 3;

bool allZero(const std::uint8_t *bytes, std::size_t size)
{
    std::uint8_t any = 0;
    for (std::size_t i = 0; i < size; ++i)
        any |= bytes[i];
    return any == 0;
}

// About 0.09 bits per pixel and frame: 2.5 Mb/s at 720p30, 5.6 Mb/s at 1080p30.
std::int64_t maxBitRate(const VideoFormat &format)
{
    const std::int64_t pixelsPerSecond = std::int64_t(format.width) * format.height * format.fpsNum / format.fpsDen;
    return std::max<std::int64_t>(500000, pixelsPerSecond * 9 / 100);
}

} // namespace

ColourMatrix colourMatrixFor(int width, int height)
{
    return width >= 1280 || height >= 720 ? ColourMatrix::Bt709 : ColourMatrix::Bt601;
}

struct VideoWriter::State
{
    VideoFormat format;
    QString error;
    AVFormatContext *output = nullptr;
    bool headerWritten = false;
    bool finished = false;

    Encoder picture;
    SwsContext *scaler = nullptr; // for pictures not of the frame's scale
    QSize scalerSource;
    QRect target;        // where the scaled picture lands in the frame
    bool direct = false; // the picture at the frame's scale: converted by rows, without the scaler
    std::int64_t frameCount = 0;

    Encoder sound;
    SwrContext *converter = nullptr;
    AVAudioFifo *fifo = nullptr;
    std::int64_t sampleCount = 0;
    // Silence: frames of it sent in a row, the packet it gave and how many
    // times in a row, and once repeated, the samples not sent to the encoder.
    int silentFrames = 0;
    AVPacket *silentPacket = nullptr;
    int silentRepeats = 0;
    bool repeating = false;
    std::int64_t skipped = 0;
    std::int64_t lastPts = 0; // of the last sound packet written, in the encoder's time base
    std::int64_t lastDuration = 0;

    // With a loudness asked for: the sound until finish(), and the picture's
    // packets until the sound's of the same time are there to go between.
    std::unique_ptr<LevelledSound> levelled;
    bool holdingPictures = false;
    std::deque<AVPacket *> heldPictures;

    ~State()
    {
        for (AVPacket *held : heldPictures)
            av_packet_free(&held);
        av_packet_free(&silentPacket);
        sws_freeContext(scaler);
        swr_free(&converter);
        if (fifo)
            av_audio_fifo_free(fifo);
        if (output) {
            if (output->pb)
                avio_closep(&output->pb);
            avformat_free_context(output);
        }
    }

    bool fail(const QString &what, int code = 0)
    {
        error = code ? QStringLiteral("%1: %2").arg(what, avText(code)) : what;
        return false;
    }

    bool createEncoder(Encoder &encoder, const char *name);
    bool startEncoder(Encoder &encoder, AVDictionary **options);
    bool openVideo();
    bool openAudio();
    bool prepareScaler(const QImage &image, bool &fresh);
    bool convert(const QImage &image, const QRect &changed);
    bool send(Encoder &encoder, AVFrame *frame);
    bool write(Encoder &encoder, AVPacket *packet);
    bool writeHeldPictures(const AVPacket *until);
    bool encodeAudio(const float *samples, int frames);
    bool flushAudio();
    void noteSoundPacket(AVPacket *packet);
    bool repeatSilence();
    bool sendAudioFrames(bool flushing);
};

VideoWriter::VideoWriter() : m(std::make_unique<State>()) {}

VideoWriter::~VideoWriter() = default;

QString VideoWriter::error() const
{
    return m->error;
}

bool VideoWriter::open(const QString &path, const VideoFormat &format)
{
    // The libraries' chatter stays off the terminal; failures come back as codes.
    av_log_set_level(AV_LOG_ERROR);
    m = std::make_unique<State>();
    m->format = format;
    if (format.width <= 0 || format.height <= 0 || format.width % 2 || format.height % 2)
        return m->fail(QCoreApplication::translate("VideoTool", "the frame size must be even and positive"));
    if (format.fpsNum <= 0 || format.fpsDen <= 0 || format.sampleRate <= 0)
        return m->fail(QCoreApplication::translate("VideoTool", "the frame rate and sample rate must be positive"));

    const char *muxer = format.container == Container::Mp4 ? "mp4" : "webm";
    const QByteArray file = path.toLocal8Bit();
    int code = avformat_alloc_output_context2(&m->output, nullptr, muxer, file.constData());
    if (code < 0 || !m->output)
        return m->fail(
            QCoreApplication::translate("VideoTool", "cannot set up the %1 container").arg(QLatin1String(muxer)), code);
    // No creation date, random segment identity or library version in the file.
    m->output->flags |= AVFMT_FLAG_BITEXACT;

    if (!m->openVideo() || !m->openAudio())
        return false;
    if (format.loudnessLufs) {
        m->levelled = std::make_unique<LevelledSound>(format.sampleRate, *format.loudnessLufs, kPeakCeilingDbtp);
        m->holdingPictures = true;
    }

    code = avio_open(&m->output->pb, file.constData(), AVIO_FLAG_WRITE);
    if (code < 0)
        return m->fail(QCoreApplication::translate("VideoTool", "cannot write %1").arg(path), code);
    AVDictionary *muxerOptions = nullptr;
    // The index goes in front of the data once it is all written: the muxer
    // reads the file back and writes it again, in the temporary file still.
    if (format.container == Container::Mp4)
        av_dict_set(&muxerOptions, "movflags", "+faststart", 0);
    code = avformat_write_header(m->output, &muxerOptions);
    av_dict_free(&muxerOptions);
    if (code < 0)
        return m->fail(QCoreApplication::translate("VideoTool", "cannot write the header of %1").arg(path), code);
    m->headerWritten = true;
    return true;
}

// Finds the encoder and makes its context, frame, packet and stream, with the
// settings every encoder here shares.
bool VideoWriter::State::createEncoder(Encoder &encoder, const char *name)
{
    encoder.name = name;
    encoder.codec = avcodec_find_encoder_by_name(name);
    if (!encoder.codec)
        return fail(QCoreApplication::translate("VideoTool", "this FFmpeg has no %1 encoder").arg(QLatin1String(name)));
    encoder.context = avcodec_alloc_context3(encoder.codec);
    encoder.frame = av_frame_alloc();
    encoder.packet = av_packet_alloc();
    encoder.stream = avformat_new_stream(output, nullptr);
    if (!encoder.context || !encoder.frame || !encoder.packet || !encoder.stream)
        return fail(QCoreApplication::translate("VideoTool", "out of memory"));
    // One thread and no varying stamps: the same input gives the same file.
    AVCodecContext *c = encoder.context;
    c->thread_count = 1;
    c->flags |= AV_CODEC_FLAG_BITEXACT;
    if (output->oformat->flags & AVFMT_GLOBALHEADER)
        c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return true;
}

// Opens the encoder with what its context has been given and passes that on to its stream.
bool VideoWriter::State::startEncoder(Encoder &encoder, AVDictionary **options)
{
    const int code = avcodec_open2(encoder.context, encoder.codec, options);
    if (code < 0)
        return fail(
            QCoreApplication::translate("VideoTool", "cannot start the %1 encoder").arg(QLatin1String(encoder.name)),
            code);
    avcodec_parameters_from_context(encoder.stream->codecpar, encoder.context);
    encoder.stream->time_base = encoder.context->time_base;
    return true;
}

bool VideoWriter::State::openVideo()
{
    const bool mp4 = format.container == Container::Mp4;
    if (!createEncoder(picture, mp4 ? "libx264" : "libvpx-vp9"))
        return false;

    AVCodecContext *c = picture.context;
    c->width = format.width;
    c->height = format.height;
    c->time_base = AVRational{format.fpsDen, format.fpsNum};
    c->framerate = AVRational{format.fpsNum, format.fpsDen};
    c->pix_fmt = AV_PIX_FMT_YUV420P;
    // A key frame at least every ten seconds, so that players can seek; a
    // panel that stands still for most of the time needs no more.
    c->gop_size = std::max(1, 10 * format.fpsNum / format.fpsDen);
    c->color_range = AVCOL_RANGE_MPEG;
    if (format.colours == ColourMatrix::Bt709) {
        c->colorspace = AVCOL_SPC_BT709;
        c->color_primaries = AVCOL_PRI_BT709;
        c->color_trc = AVCOL_TRC_BT709;
    } else {
        c->colorspace = AVCOL_SPC_SMPTE170M;
        c->color_primaries = AVCOL_PRI_SMPTE170M;
        c->color_trc = AVCOL_TRC_SMPTE170M;
    }

    AVDictionary *options = nullptr;
    if (mp4) {
        // The fastest preset: the panel stands still most of the time and its
        // flat colours keep the file small all the same.
        av_dict_set(&options, "preset", "ultrafast", 0);
        av_dict_set(&options, "crf", "18", 0);
        if (format.highProfile) {
            // CABAC and the 8 x 8 transform make it High profile, which upload
            // sites expect; the quality stays constant, capped at a rate fit
            // for the frame size.
            av_dict_set(&options, "profile", "high", 0);
            av_dict_set(&options, "x264-params", "threads=1:lookahead-threads=1:sliced-threads=0:cabac=1:8x8dct=1", 0);
            c->rc_max_rate = maxBitRate(format);
            c->rc_buffer_size = int(std::min<std::int64_t>(c->rc_max_rate * 2, INT_MAX));
        } else {
            av_dict_set(&options, "x264-params", "threads=1:lookahead-threads=1:sliced-threads=0", 0);
        }
    } else {
        av_dict_set(&options, "deadline", "realtime", 0);
        av_dict_set(&options, "cpu-used", "8", 0);
        av_dict_set(&options, "crf", "24", 0);
        av_dict_set(&options, "b", "0", 0);
        av_dict_set(&options, "row-mt", "0", 0);
        av_dict_set(&options, "lag-in-frames", "0", 0);
    }
    const bool started = startEncoder(picture, &options);
    av_dict_free(&options);
    if (!started)
        return false;
    picture.stream->avg_frame_rate = c->framerate;

    picture.frame->format = c->pix_fmt;
    picture.frame->width = c->width;
    picture.frame->height = c->height;
    if (av_frame_get_buffer(picture.frame, 0) < 0)
        return fail(QCoreApplication::translate("VideoTool", "out of memory"));
    return true;
}

bool VideoWriter::State::openAudio()
{
    const bool mp4 = format.container == Container::Mp4;
    if (!createEncoder(sound, mp4 ? "aac" : "libopus"))
        return false;

    AVCodecContext *c = sound.context;
    c->sample_rate = 48000;
    c->time_base = AVRational{1, 48000};
    av_channel_layout_default(&c->ch_layout, 2);
    // The first format the encoder offers: planar float for AAC, 16 bit or float for Opus.
    c->sample_fmt = sound.codec->sample_fmts ? sound.codec->sample_fmts[0] : AV_SAMPLE_FMT_FLTP;
    c->bit_rate = mp4 ? 192000 : 128000;
    if (!startEncoder(sound, nullptr))
        return false;

    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    int code = swr_alloc_set_opts2(&converter, &c->ch_layout, c->sample_fmt, c->sample_rate, &stereo, AV_SAMPLE_FMT_FLT,
                                   format.sampleRate, 0, nullptr);
    if (code < 0 || (code = swr_init(converter)) < 0)
        return fail(QCoreApplication::translate("VideoTool", "cannot set up the sound conversion"), code);
    fifo = av_audio_fifo_alloc(c->sample_fmt, 2, std::max(c->frame_size, 1024) * 4);
    if (!fifo)
        return fail(QCoreApplication::translate("VideoTool", "out of memory"));
    return true;
}

bool VideoWriter::State::send(Encoder &encoder, AVFrame *frame)
{
    int code = avcodec_send_frame(encoder.context, frame);
    if (code < 0)
        return fail(QCoreApplication::translate("VideoTool", "the encoder refused a frame"), code);
    for (;;) {
        code = avcodec_receive_packet(encoder.context, encoder.packet);
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
            return true;
        if (code < 0)
            return fail(QCoreApplication::translate("VideoTool", "the encoder failed"), code);
        if (&encoder == &sound)
            noteSoundPacket(encoder.packet);
        if (!write(encoder, encoder.packet))
            return false;
    }
}

bool VideoWriter::State::write(Encoder &encoder, AVPacket *packet)
{
    av_packet_rescale_ts(packet, encoder.context->time_base, encoder.stream->time_base);
    packet->stream_index = encoder.stream->index;
    if (&encoder == &picture && holdingPictures) {
        AVPacket *held = av_packet_clone(packet);
        if (!held)
            return fail(QCoreApplication::translate("VideoTool", "out of memory"));
        heldPictures.push_back(held);
        return true;
    }
    if (&encoder == &sound && !writeHeldPictures(packet))
        return false;
    const int code = av_interleaved_write_frame(output, packet);
    if (code < 0)
        return fail(QCoreApplication::translate("VideoTool", "cannot write the video file"), code);
    return true;
}

// The held picture packets up to the time of `until` (all of them for null).
bool VideoWriter::State::writeHeldPictures(const AVPacket *until)
{
    while (!heldPictures.empty()) {
        AVPacket *held = heldPictures.front();
        if (until && av_compare_ts(held->dts, picture.stream->time_base, until->dts, sound.stream->time_base) > 0)
            return true;
        heldPictures.pop_front();
        const int code = av_interleaved_write_frame(output, held);
        av_packet_free(&held);
        if (code < 0)
            return fail(QCoreApplication::translate("VideoTool", "cannot write the video file"), code);
    }
    return true;
}

// Puts a packet of the sound encoder in its place after any silence that was
// repeated instead of encoded, and keeps count of the packets silence gives.
void VideoWriter::State::noteSoundPacket(AVPacket *packet)
{
    packet->pts += skipped;
    packet->dts += skipped;
    lastPts = packet->pts;
    lastDuration = packet->duration;
    if (silentFrames < kSilentFramesBehind || packet->side_data_elems > 0 || packet->duration <= 0) {
        silentRepeats = 0;
        return;
    }
    if (silentPacket && silentPacket->size == packet->size
        && std::memcmp(silentPacket->data, packet->data, std::size_t(packet->size)) == 0
        && silentPacket->duration == packet->duration) {
        ++silentRepeats;
        return;
    }
    if (!silentPacket)
        silentPacket = av_packet_alloc();
    av_packet_unref(silentPacket);
    if (silentPacket && av_packet_ref(silentPacket, packet) == 0)
        silentRepeats = 1;
    else
        silentRepeats = 0;
}

// One more packet of silence, the same as the encoder gave for the last ones.
bool VideoWriter::State::repeatSilence()
{
    AVPacket *packet = av_packet_alloc();
    if (!packet || av_packet_ref(packet, silentPacket) < 0) {
        av_packet_free(&packet);
        return fail(QCoreApplication::translate("VideoTool", "out of memory"));
    }
    lastPts += lastDuration;
    packet->pts = packet->dts = lastPts;
    packet->duration = lastDuration;
    const bool written = write(sound, packet);
    av_packet_free(&packet);
    return written;
}

bool VideoWriter::State::prepareScaler(const QImage &image, bool &fresh)
{
    fresh = frameCount == 0 || scalerSource != image.size();
    if (!fresh)
        return true;
    sws_freeContext(scaler);
    scaler = nullptr;
    scalerSource = image.size();
    const double sx = double(format.width) / image.width();
    const double sy = double(format.height) / image.height();
    const double scale = std::min(sx, sy);
    // Even sizes and offsets: the colour planes are half the size.
    const int w = std::max(2, int(image.width() * scale) & ~1);
    const int h = std::max(2, int(image.height() * scale) & ~1);
    target = QRect(((format.width - w) / 2) & ~1, ((format.height - h) / 2) & ~1, w, h);
    const bool whole = scale >= 1 && scale == double(int(scale)) && w == image.width() * int(scale)
                       && h == image.height() * int(scale);
    // At the frame's own scale the rows are converted here, only those that changed.
    direct = w == image.width() && h == image.height();
    if (direct)
        return true;
    const int flags = (whole ? SWS_POINT : SWS_BICUBIC) | SWS_BITEXACT | SWS_ACCURATE_RND;
    scaler = sws_getContext(image.width(), image.height(), AV_PIX_FMT_BGRA, w, h, AV_PIX_FMT_YUV420P, flags, nullptr,
                            nullptr, nullptr);
    if (!scaler)
        return fail(QCoreApplication::translate("VideoTool", "cannot set up the picture conversion"));
    if (format.colours == ColourMatrix::Bt709) {
        // Full-range RGB in, limited-range YUV out, by the BT.709 matrix.
        const int *matrix = sws_getCoefficients(SWS_CS_ITU709);
        if (sws_setColorspaceDetails(scaler, matrix, 1, matrix, 0, 0, 1 << 16, 1 << 16) < 0)
            return fail(QCoreApplication::translate("VideoTool", "cannot set up the picture conversion"));
    }
    return true;
}

bool VideoWriter::addFrame(const QImage &source, const QRect &changed)
{
    if (!m->headerWritten || m->finished)
        return m->fail(QCoreApplication::translate("VideoTool", "the video file is not open"));
    if (source.isNull())
        return m->fail(QCoreApplication::translate("VideoTool", "an empty picture"));
    const QImage image = source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    AVFrame *f = m->picture.frame;
    // A still panel gives the same picture many times over: converted once.
    const bool same = changed.isEmpty() && m->frameCount > 0 && image.size() == m->scalerSource;
    if (av_frame_make_writable(f) < 0)
        return m->fail(QCoreApplication::translate("VideoTool", "out of memory"));
    if (!same && !m->convert(image, changed))
        return false;
    f->pts = m->frameCount++;
    return m->send(m->picture, f);
}

bool VideoWriter::State::convert(const QImage &image, const QRect &changed)
{
    bool fresh = false;
    if (!prepareScaler(image, fresh))
        return false;
    AVFrame *f = picture.frame;
    // Black around the picture, in limited-range YUV.
    if (fresh && target.size() != QSize(format.width, format.height)) {
        for (int y = 0; y < f->height; ++y)
            std::memset(f->data[0] + y * f->linesize[0], 16, std::size_t(f->width));
        for (int p = 1; p <= 2; ++p) {
            for (int y = 0; y < f->height / 2; ++y)
                std::memset(f->data[p] + y * f->linesize[p], 128, std::size_t(f->width / 2));
        }
    }
    const QRect &t = target;
    if (direct) {
        const YuvPlanes planes{f->data[0] + t.y() * f->linesize[0] + t.x(),
                               f->data[1] + t.y() / 2 * f->linesize[1] + t.x() / 2,
                               f->data[2] + t.y() / 2 * f->linesize[2] + t.x() / 2,
                               f->linesize[0],
                               f->linesize[1],
                               f->linesize[2]};
        convertToYuv420(image, fresh ? image.rect() : changed, planes, format.colours);
        return true;
    }
    std::uint8_t *planes[4] = {f->data[0] + t.y() * f->linesize[0] + t.x(),
                               f->data[1] + t.y() / 2 * f->linesize[1] + t.x() / 2,
                               f->data[2] + t.y() / 2 * f->linesize[2] + t.x() / 2, nullptr};
    const std::uint8_t *in[4] = {image.constBits(), nullptr, nullptr, nullptr};
    const int inStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(scaler, in, inStride, 0, image.height(), planes, f->linesize);
    return true;
}

bool VideoWriter::State::sendAudioFrames(bool flushing)
{
    AVCodecContext *c = sound.context;
    const int frameSize = c->frame_size > 0 ? c->frame_size : 1024;
    const bool smallLast = (c->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME) != 0;
    while (av_audio_fifo_size(fifo) >= frameSize || (flushing && av_audio_fifo_size(fifo) > 0)) {
        const int available = av_audio_fifo_size(fifo);
        const int take = std::min(available, frameSize);
        AVFrame *f = sound.frame;
        av_frame_unref(f);
        f->format = c->sample_fmt;
        av_channel_layout_copy(&f->ch_layout, &c->ch_layout);
        f->sample_rate = c->sample_rate;
        f->nb_samples = take < frameSize && !smallLast ? frameSize : take;
        if (av_frame_get_buffer(f, 0) < 0)
            return fail(QCoreApplication::translate("VideoTool", "out of memory"));
        if (f->nb_samples > take)
            av_samples_set_silence(f->extended_data, 0, f->nb_samples, 2, c->sample_fmt);
        if (av_audio_fifo_read(fifo, reinterpret_cast<void **>(f->extended_data), take) != take)
            return fail(QCoreApplication::translate("VideoTool", "the sound queue failed"));
        const bool planar = av_sample_fmt_is_planar(c->sample_fmt) != 0;
        const std::size_t bytes = std::size_t(take) * std::size_t(av_get_bytes_per_sample(c->sample_fmt))
                                  * (planar ? 1 : std::size_t(c->ch_layout.nb_channels));
        bool silent = true;
        for (int p = 0; p < (planar ? c->ch_layout.nb_channels : 1) && silent; ++p)
            silent = allZero(f->extended_data[p], bytes);
        const bool full = take == frameSize;
        if (silent && full && (repeating || silentRepeats >= kSilentRepeats)) {
            repeating = true;
            sampleCount += frameSize;
            skipped += frameSize;
            if (!repeatSilence())
                return false;
            continue;
        }
        // The encoder goes on from the last frame it was given, as if the
        // repeated silence had passed through it.
        repeating = false;
        silentFrames = silent && full ? silentFrames + 1 : 0;
        f->pts = sampleCount - skipped;
        sampleCount += f->nb_samples;
        if (!send(sound, f))
            return false;
    }
    return true;
}

bool VideoWriter::addAudio(const float *samples, int frames)
{
    if (!m->headerWritten || m->finished)
        return m->fail(QCoreApplication::translate("VideoTool", "the video file is not open"));
    if (frames <= 0)
        return true;
    if (m->levelled) {
        m->levelled->add(samples, frames);
        return true;
    }
    return m->encodeAudio(samples, frames);
}

bool VideoWriter::State::encodeAudio(const float *samples, int frames)
{
    SwrContext *swr = converter;
    const int room = swr_get_out_samples(swr, frames);
    std::uint8_t **out = nullptr;
    int lineSize = 0;
    if (av_samples_alloc_array_and_samples(&out, &lineSize, 2, room, sound.context->sample_fmt, 0) < 0)
        return fail(QCoreApplication::translate("VideoTool", "out of memory"));
    const std::uint8_t *in[1] = {reinterpret_cast<const std::uint8_t *>(samples)};
    const int converted = swr_convert(swr, out, room, in, frames);
    bool ok = converted >= 0;
    if (!ok)
        fail(QCoreApplication::translate("VideoTool", "the sound conversion failed"), converted);
    else if (converted > 0 && av_audio_fifo_write(fifo, reinterpret_cast<void **>(out), converted) < converted)
        ok = fail(QCoreApplication::translate("VideoTool", "out of memory"));
    av_freep(&out[0]);
    av_freep(&out);
    return ok && sendAudioFrames(false);
}

// What the converter still holds, then everything the sound encoder still holds.
bool VideoWriter::State::flushAudio()
{
    const int rest = swr_get_out_samples(converter, 0);
    if (rest > 0) {
        std::uint8_t **out = nullptr;
        int lineSize = 0;
        if (av_samples_alloc_array_and_samples(&out, &lineSize, 2, rest, sound.context->sample_fmt, 0) < 0)
            return fail(QCoreApplication::translate("VideoTool", "out of memory"));
        const int converted = swr_convert(converter, out, rest, nullptr, 0);
        if (converted > 0)
            av_audio_fifo_write(fifo, reinterpret_cast<void **>(out), converted);
        av_freep(&out[0]);
        av_freep(&out);
    }
    return sendAudioFrames(true) && send(sound, nullptr);
}

bool VideoWriter::finish()
{
    if (!m->headerWritten || m->finished)
        return m->fail(QCoreApplication::translate("VideoTool", "the video file is not open"));
    m->finished = true;
    if (m->levelled) {
        // Every picture first, held; then the sound with them in between.
        if (!m->send(m->picture, nullptr))
            return false;
        m->holdingPictures = false;
        if (!m->levelled->replay([&](const float *samples, int frames) { return m->encodeAudio(samples, frames); }))
            return false;
        if (!m->flushAudio() || !m->writeHeldPictures(nullptr))
            return false;
    } else if (!m->flushAudio() || !m->send(m->picture, nullptr)) {
        return false;
    }
    int code = av_write_trailer(m->output);
    if (code >= 0 && m->output->pb->error < 0)
        code = m->output->pb->error; // a write that failed on the way, a full disk say
    if (code < 0)
        return m->fail(QCoreApplication::translate("VideoTool", "cannot complete the video file"), code);
    code = avio_closep(&m->output->pb);
    if (code < 0)
        return m->fail(QCoreApplication::translate("VideoTool", "cannot complete the video file"), code);
    return true;
}

} // namespace yoruka::video
