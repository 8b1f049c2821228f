// English texts of the edit properties and reorder priorities dialogs.
const editProperties: Record<string, string> = {
  SelectServerAndResourceToEdit: 'Select Server and Resource',
  EditPropertiesSelectInfo: 'Select the server and the resource whose properties you want to edit.',
  EditPropertiesInfo: 'The properties are changed on the resource of the selected server.',
  EditPropertiesServer: 'Server',
  EditPropertiesServerInfo: 'The server on which the properties are changed.',
  EditPropertiesResource: 'Resource',
  EditPropertiesResourceInfo: 'The resource whose properties are changed.',
  NoValidEditableResource: 'There is no resource whose properties can be edited on this server.',
  SelectedServer: 'Server: {server}',
  SelectedResource: 'Resource: {resource}',
  SelectedARK: 'Recovery Kit: {recovery_kit}',
  EnterProperties: 'Enter the new values of the properties.',
  NoEditableProperties: 'This resource has no properties that can be edited.',
  PropertyUpdateInprogress: 'Updating the properties...',
  EditPropertiesFailedInfo: 'Failed to update the properties of {resource} on {server}.',
  EditPropertiesSuccessInfo: 'The properties of {resource} on {server} were updated.',
  ValuesAfterChange: 'Values after the change',
  EditAnotherResourceProperty: 'Edit Another Resource',
  ReorderPropertiesPropertyValidationMessage: 'Enter a priority from 1 to 999.',
  ReorderPropertiesPropertiesConflictMessage: 'This priority is used by another server.',
  ReorderPropertiesInProgressInfo: 'Changing the priorities...',
  ReorderPropertiesSuccessInfo: 'The priorities of {tag} were changed.',
  ReorderPropertiesFailedInfo: 'Failed to change the priorities of {tag}.',
};

export default editProperties;
