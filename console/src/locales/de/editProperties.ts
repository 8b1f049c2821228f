// Deutsche Texte der Dialoge zum Bearbeiten der Eigenschaften und Ändern der Prioritäten.
const editProperties: Record<string, string> = {
  SelectServerAndResourceToEdit: 'Server und Ressource wählen',
  EditPropertiesSelectInfo: 'Wählen Sie den Server und die Ressource, deren Eigenschaften Sie bearbeiten möchten.',
  EditPropertiesInfo: 'Die Eigenschaften werden an der Ressource des gewählten Servers geändert.',
  EditPropertiesServer: 'Server',
  EditPropertiesServerInfo: 'Der Server, auf dem die Eigenschaften geändert werden.',
  EditPropertiesResource: 'Ressource',
  EditPropertiesResourceInfo: 'Die Ressource, deren Eigenschaften geändert werden.',
  NoValidEditableResource: 'Auf diesem Server gibt es keine Ressource, deren Eigenschaften bearbeitet werden können.',
  SelectedServer: 'Server: {server}',
  SelectedResource: 'Ressource: {resource}',
  SelectedARK: 'Recovery Kit: {recovery_kit}',
  EnterProperties: 'Geben Sie die neuen Werte der Eigenschaften ein.',
  NoEditableProperties: 'Diese Ressource hat keine bearbeitbaren Eigenschaften.',
  PropertyUpdateInprogress: 'Die Eigenschaften werden aktualisiert...',
  EditPropertiesFailedInfo: 'Die Eigenschaften von {resource} auf {server} konnten nicht aktualisiert werden.',
  EditPropertiesSuccessInfo: 'Die Eigenschaften von {resource} auf {server} wurden aktualisiert.',
  ValuesAfterChange: 'Werte nach der Änderung',
  EditAnotherResourceProperty: 'Weitere Ressource bearbeiten',
  ReorderPropertiesPropertyValidationMessage: 'Geben Sie eine Priorität von 1 bis 999 ein.',
  ReorderPropertiesPropertiesConflictMessage: 'Diese Priorität wird von einem anderen Server verwendet.',
  ReorderPropertiesInProgressInfo: 'Die Prioritäten werden geändert...',
  ReorderPropertiesSuccessInfo: 'Die Prioritäten von {tag} wurden geändert.',
  ReorderPropertiesFailedInfo: 'Die Prioritäten von {tag} konnten nicht geändert werden.',
};

export default editProperties;
