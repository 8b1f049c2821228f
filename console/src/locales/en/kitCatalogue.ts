// English texts of the kits' own status presentations.
const kitCatalogue: Record<string, string> = {
  FS_StatusFull: 'Full',
  FS_PropertyStatusFull: 'File system Full',
};

export default kitCatalogue;
