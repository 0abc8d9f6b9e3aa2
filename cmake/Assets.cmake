# The typeface and the wordmark, compiled in so that the plug-in is a single file.

set(fonts ${TAVREL_NODE_MODULES}/@expo-google-fonts/inter-tight)

juce_add_binary_data(tavrel_assets
    NAMESPACE tavrel::embedded
    HEADER_NAME EmbeddedAssets.h
    SOURCES
        ${fonts}/500Medium/InterTight_500Medium.ttf
        ${fonts}/600SemiBold/InterTight_600SemiBold.ttf
        ${fonts}/700Bold/InterTight_700Bold.ttf
        ${PROJECT_SOURCE_DIR}/assets/tavrel-wordmark-web.svg)
