/* The C interface that every resource module exports. The build generates each module from a
   UTF-8 text table and a folder of pictures; the loader finds the two functions by name. */
#pragma once

#ifdef __cplusplus
#define VEDO_RESOURCE_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define VEDO_RESOURCE_EXPORT __attribute__((visibility("default")))
#endif

/* Copies the UTF-8 text of string Id with a terminator into Buffer, at most Size bytes in all and
   never cut inside a UTF-8 sequence, and returns the full length of the text in bytes (without
   the terminator); -1 when the module has no string Id. Buffer may be null with Size 0 to ask for
   the length only. */
VEDO_RESOURCE_EXPORT int VedoResourceString(unsigned Id, char* Buffer, int Size);

/* 1 with Data and Size set to the BMP bytes of picture Id (owned by the module, valid while it is
   loaded), or 0 when the module has no picture Id. */
VEDO_RESOURCE_EXPORT int VedoResourcePicture(unsigned Id, const unsigned char** Data, unsigned long* Size);

#define VEDO_RESOURCE_STRING_SYMBOL "VedoResourceString"
#define VEDO_RESOURCE_PICTURE_SYMBOL "VedoResourcePicture"

typedef int (*TVedoResourceStringFunc)(unsigned Id, char* Buffer, int Size);
typedef int (*TVedoResourcePictureFunc)(unsigned Id, const unsigned char** Data, unsigned long* Size);
