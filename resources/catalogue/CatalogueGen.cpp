// Writes the section catalogue files into the folder given as the only argument (the
// "Dane/" folder beside the programs), then the stamp file the build watches.
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "CatalogueRows.h"

namespace
{

void WriteFile(const std::filesystem::path& Path, const std::string& Text)
{
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out << Text;
    Out.close();
    if (!Out) throw std::runtime_error("cannot write " + Path.string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: vedo_catalogue_gen <output folder> <stamp file>\n";
        return 2;
    }
    try
    {
        const std::filesystem::path Folder = argv[1];
        std::filesystem::create_directories(Folder);
        for (const TShippedFile& File : ShippedCatalogue())
            WriteFile(Folder / File.FileName, CatalogueText(File));
        WriteFile(argv[2], "");
        return 0;
    }
    catch (const std::exception& E)
    {
        std::cerr << "vedo_catalogue_gen: " << E.what() << "\n";
        return 1;
    }
}
