// The one translation unit that compiles the PNG writer the pictures use.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
