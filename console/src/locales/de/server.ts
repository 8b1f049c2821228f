// German texts of the server, communication path and logs pages.
const server: Record<string, string> = {
  EditServerPropertiesHeader: 'Servereigenschaften bearbeiten',
  CreateCommunicationPath: 'Kommunikationspfad erstellen',
  DeleteCommunicationPath: 'Kommunikationspfad löschen',
};

export default server;
