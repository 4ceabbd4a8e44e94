-- Packs the content tree into archives. The archive tool loads this script, calls one of the Build functions, and
-- provides CreateArchive and SearchDir. It stops the build if listing, adding or saving fails.

-- The switches keep whatever the last build function left in them.
local SurveyBuild = false
local SkipCEDirectories = false
local SkipNonCEDirectories = false
local SkipLocalizedDirectories = true
local NonDDSBuild = false

local CurrentArchive = nil

-- Every list entry is a search pattern that may match anywhere in the lower-cased path or extension:
-- "vo" also keeps out a folder named "favourites", and "%." any folder with a dot.

IgnoreForSurvey = {}
for _, prefix in ipairs({"rm", "cu", "cb", "dr", "ho", "cl", "col", "js", "li", "ps", "mu", "pb", "sel"}) do
  for _, number in ipairs({"013", "014", "015", "016", "017", "018", "019", "02", "03", "04", "10", "11"}) do
    IgnoreForSurvey[#IgnoreForSurvey + 1] = prefix .. number
  end
end

IgnoreForSE = {"ce_"}

IgnoreExtensions = {
  "dll", "exe", "ilk", "ttf", "zip", "bin", "bat", "scr", "arc", "swf", "bin", "txt", "db", "ini", "rms", "log", "db",
  "avi", "ax", "jpg", "png", "tga", "sbp", "pak", "exp", "lib", "dat",
}

NonDDSIgnoreExtensions = {
  "dll", "exe", "ilk", "ttf", "zip", "bin", "bat", "scr", "arc", "swf", "bin", "txt", "db", "ini", "rms", "log", "db",
  "avi", "ax", "dds", "sbp", "pak", "exp", "lib", "dat",
}

IgnoreDirectories = {
  "%.", "%.%.", "autosave", "cache", "cursors", "distro", "fonts", "localization", "music", "video", "precache", "vo",
  "ce_vo", "ce_music", "wallpapers",
}

NonDDSDirectories = {"framework", "wallpapers"}

LocalizedDirectories = {
  "chinese", "danish", "dutch", "english", "french", "german", "italian", "japanese", "korean", "portuguese",
  "spanish", "swedish", "russian",
}

-- Files that go into a survey build even though their path holds an entry of IgnoreForSurvey.
WhiteListFiles = {"survey_preview_map_rm01", "survey_preview_map_rm02", "survey_preview_map_rm03"}

local function Holds(name, list)
  local lowered = string.lower(name)
  for _, entry in ipairs(list) do
    if string.find(lowered, entry) then
      return true
    end
  end
  return false
end

function ValidDirectory(name)
  if Holds(name, IgnoreDirectories) then
    return false
  end
  return not (SkipLocalizedDirectories and Holds(name, LocalizedDirectories))
end

function ValidFile(name, list, whitelist)
  if whitelist and whitelist > 0 and Holds(name, WhiteListFiles) then
    return true
  end
  return not Holds(name, list)
end

function AddFile(listing, index, ignoredExtensions)
  local name = listing:GetFileName(index)
  local extension = listing:GetExtension(index)

  if SurveyBuild and not ValidFile(name, IgnoreForSurvey, 1) then
    print("Not adding " .. name)
    return
  end

  -- Unlike the lists, "dev.lua" is matched with its letter case, and its dot stands for any character.
  if not string.find(name, "dev.lua") and ValidFile(extension, ignoredExtensions) then
    print("Adding " .. name)
    CurrentArchive:AddFileEx(name, true)
  else
    print("Not adding " .. name)
  end
end

-- Returns the number of entries in the listing, whether they were added or not.
function AddDirectory(pattern)
  local listing = SearchDir(pattern)
  local count = listing:GetFileC()

  for index = 0, count - 1 do
    local name = listing:GetFileName(index)
    if listing:IsDirectory(index) then
      if SkipCEDirectories and Holds(name, IgnoreForSE) then
        print("Skipping CE directory " .. name)
      elseif SkipNonCEDirectories and not Holds(name, IgnoreForSE) then
        print("Skipping non-CE directory " .. name)
      elseif ValidDirectory(name) then
        AddDirectory(name .. "/*.*")
      else
        print("Skipping directory " .. name)
      end
    elseif NonDDSBuild or Holds(name, NonDDSDirectories) then
      AddFile(listing, index, NonDDSIgnoreExtensions)
    else
      AddFile(listing, index, IgnoreExtensions)
    end
  end

  return count
end

function BuildArchive(name)
  CurrentArchive = CreateArchive()
  AddDirectory("*.*")
  CurrentArchive:SaveArchive(name)
end

function BuildLocalization()
  SkipLocalizedDirectories = false
  SkipCEDirectories = false
  SkipNonCEDirectories = false

  for _, language in ipairs(LocalizedDirectories) do
    CurrentArchive = CreateArchive()
    if AddDirectory(language) > 0 then
      CurrentArchive:SaveArchive(language .. ".arc")
    end
  end
end

function BuildArchiveSE(name)
  SkipCEDirectories = true
  BuildArchive(name)
  BuildLocalization()
end

-- Files at the root go into both archives; a CE folder inside another folder goes into neither.
function BuildArchiveCE(name)
  SkipCEDirectories = true
  BuildArchive(name)

  SkipCEDirectories = false
  SkipNonCEDirectories = true
  BuildArchive("ce_" .. name)

  BuildLocalization()
end

function BuildSurvey(name)
  SurveyBuild = true
  BuildArchiveSE(name)
end

function BuildTrialSE(name)
  BuildSurvey(name)
end

function BuildTrialCE(name)
  SurveyBuild = true
  BuildArchiveCE(name)
end

function BuildMacCE(name)
  NonDDSBuild = true
  BuildArchiveCE(name)
end
