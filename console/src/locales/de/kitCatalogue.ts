// German texts of the kits' own status presentations.
const kitCatalogue: Record<string, string> = {
  FS_StatusFull: 'Voll',
  FS_PropertyStatusFull: 'Dateisystem voll',
};

export default kitCatalogue;
