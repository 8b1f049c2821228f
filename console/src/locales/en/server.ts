// English texts of the server, communication path and logs pages.
const server: Record<string, string> = {
  EditServerPropertiesHeader: 'Edit Server Properties',
  CreateCommunicationPath: 'Create Communication Path',
  DeleteCommunicationPath: 'Delete Communication Path',
};

export default server;
